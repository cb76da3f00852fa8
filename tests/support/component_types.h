#pragma once
// The library's component lists (crypto/component_list.h) as GoogleTest
// type lists, the block ciphers among the ciphers, and all 23 in one list.

#include <gtest/gtest.h>

#include <type_traits>

#include "crypto/component_list.h"

namespace velsor::test {

template <class... L>
struct Concat;
template <>
struct Concat<> {
  using type = TypeList<>;
};
template <class... A>
struct Concat<TypeList<A...>> {
  using type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<TypeList<A...>, TypeList<B...>, Rest...> {
  using type = typename Concat<TypeList<A..., B...>, Rest...>::type;
};

template <class L>
struct BlockCiphersOf;
template <class... T>
struct BlockCiphersOf<TypeList<T...>> {
  using type = typename Concat<std::conditional_t<std::is_base_of_v<BlockCipher, T>, TypeList<T>, TypeList<>>...>::type;
};

template <class L>
struct GTestTypes;
template <class... T>
struct GTestTypes<TypeList<T...>> {
  using type = ::testing::Types<T...>;
};

using BlockCipherTypes = typename BlockCiphersOf<CipherTypes>::type;
using AllComponentTypes = typename Concat<CipherTypes, HashTypes>::type;

}  // namespace velsor::test
