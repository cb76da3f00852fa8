#include "crypto/component.h"

#include <algorithm>

namespace velsor {

Component::Component(Component* owner) : fOwner(owner) {
  if (fOwner != nullptr) fOwner->fComponents.push_back(this);
}

Component::~Component() {
  // Owned components go first, newest first, each unlinking itself from this list.
  while (!fComponents.empty()) delete fComponents.back();
  if (fOwner != nullptr) {
    auto& siblings = fOwner->fComponents;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

}  // namespace velsor
