#pragma once
// The component: an owner destroys what it owns, and every concrete cipher or
// hash states its identity once, in one descriptor that all its accessors read,
// and its code paths once, in one table (code_paths.h).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "crypto/code_paths.h"

namespace velsor {

// A component may have an owner; an owned component is destroyed with its owner
// and listed, in creation order, by the owner's Components().
class Component {
 public:
  explicit Component(Component* owner = nullptr);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Component* Owner() const { return fOwner; }
  const std::vector<Component*>& Components() const { return fComponents; }

  // Creates a component owned by `owner`; the owner destroys it.
  template <class T>
  static T& CreateOwned(Component& owner) {
    return *new T(&owner);
  }

 private:
  Component* fOwner;
  std::vector<Component*> fComponents;
};

// The accessors every concrete component shares, class-level and instance,
// read from Derived's one descriptor kIdentity, its static SelfTest and its
// table of code paths kPaths (the portable code alone unless it states more).
template <class Derived, class Base>
class ComponentMetadata : public Base {
 public:
  using Base::Base;
  static int32_t GetId() { return Derived::kIdentity.id; }
  static std::u16string GetAlgorithm() { return std::u16string(Derived::kIdentity.algorithm); }

  int32_t Id() const override { return GetId(); }
  std::u16string Algorithm() const override { return GetAlgorithm(); }
  bool RunSelfTest() const override { return Derived::SelfTest(); }
  std::span<const CodePath> Paths() const override {
    static_assert(WellOrdered(Derived::kPaths), "every path of kPaths can be chosen, the portable code last");
    return Derived::kPaths;
  }
};

}  // namespace velsor
