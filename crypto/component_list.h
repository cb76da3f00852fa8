#pragma once
// Every cipher and hash of the library, as compile-time lists of types. The
// catalogue (message/components_catalog.cpp) creates one of each from them,
// and the shared tests run every common rule on each: a new component is one
// entry here, and from then on it is listed, offered and checked.

#include <cstddef>

#include "crypto/ciphers/blowfish.h"
#include "crypto/ciphers/cast128.h"
#include "crypto/ciphers/des.h"
#include "crypto/ciphers/ice.h"
#include "crypto/ciphers/rc2.h"
#include "crypto/ciphers/rc4.h"
#include "crypto/ciphers/rijndael.h"
#include "crypto/ciphers/serpent.h"
#include "crypto/ciphers/tea.h"
#include "crypto/ciphers/twofish.h"
#include "crypto/hashes/haval.h"
#include "crypto/hashes/md4.h"
#include "crypto/hashes/md5.h"
#include "crypto/hashes/ripemd128.h"
#include "crypto/hashes/ripemd160.h"
#include "crypto/hashes/sha1.h"
#include "crypto/hashes/sha256.h"
#include "crypto/hashes/sha512.h"
#include "crypto/hashes/tiger.h"

namespace velsor {

template <class... T>
struct TypeList {
  static constexpr std::size_t kSize = sizeof...(T);
};

using CipherTypes =
    TypeList<Blowfish, Cast128, Des, TripleDes, Ice, ThinIce, Ice2, Rc2, Rc4, Rijndael, Serpent, Tea, Twofish>;
using HashTypes = TypeList<Haval, Md4, Md5, Ripemd128, Ripemd160, Sha1, Sha256, Sha384, Sha512, Tiger>;

// Calls f.template operator()<T>() for each type of the list, in its order.
template <class... T, class F>
void ForEachType(TypeList<T...>, F&& f) {
  (f.template operator()<T>(), ...);
}

}  // namespace velsor
