/*
 * Creates the cipher and hash components under an owner and lists them back by type, sorted by
 * algorithm name. Listing keeps the owner's components that dynamic_cast to the asked type. The
 * stable sort leaves names that compare equal in the owner's order.
 */
#include "message/components_catalog.h"

#include <algorithm>

#include "crypto/component_list.h"

namespace velsor {

void CreateAlgorithmComponents(Component& owner) {
  // Ciphers, then hashes: the owner lists its components in this order.
  auto create = [&owner]<class T>() { Component::CreateOwned<T>(owner); };
  ForEachType(CipherTypes{}, create);
  ForEachType(HashTypes{}, create);
}

namespace {

// Only ASCII a-z fold, so "aes" and "AES" compare equal while every other code unit compares as it
// is.
char16_t Fold(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

template <class T>
std::vector<T*> ListOf(const Component& owner) {
  std::vector<T*> found;
  for (Component* c : owner.Components()) {
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const T* a, const T* b) { return AlgorithmNameLess(a->Algorithm(), b->Algorithm()); });
  return found;
}

}  // namespace

bool AlgorithmNameLess(const std::u16string& a, const std::u16string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return Fold(x) < Fold(y); });
}

std::vector<Cipher*> ListCiphers(const Component& owner) { return ListOf<Cipher>(owner); }
std::vector<Hash*> ListHashes(const Component& owner) { return ListOf<Hash>(owner); }

}  // namespace velsor
