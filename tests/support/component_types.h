#pragma once
// The library's component lists (crypto/component_list.h) as GoogleTest
// type lists, the block ciphers among the ciphers, all 23 in one list, and
// the components with code paths besides the portable code.

#include <gtest/gtest.h>

#include <span>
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
struct WithHardwarePathsOf;
template <class... T>
struct WithHardwarePathsOf<TypeList<T...>> {
  using type = typename Concat<
      std::conditional_t<(std::span<const CodePath>(T::kPaths).size() > 1), TypeList<T>, TypeList<>>...>::type;
};

template <class L>
struct GTestTypes;
template <class... T>
struct GTestTypes<TypeList<T...>> {
  using type = ::testing::Types<T...>;
};

using BlockCipherTypes = typename BlockCiphersOf<CipherTypes>::type;
using AllComponentTypes = typename Concat<CipherTypes, HashTypes>::type;
using HardwarePathTypes = typename WithHardwarePathsOf<AllComponentTypes>::type;

}  // namespace velsor::test
