#pragma once
// The component framework in one include: every cipher is a Cipher, every
// hash a Hash. The application holds components through these base classes
// only and never names a concrete algorithm.

#include "crypto/block_cipher.h"  // IWYU pragma: export
#include "crypto/bytes.h"         // IWYU pragma: export
#include "crypto/cipher.h"        // IWYU pragma: export
#include "crypto/component.h"     // IWYU pragma: export
#include "crypto/errors.h"        // IWYU pragma: export
#include "crypto/hash.h"          // IWYU pragma: export
#include "crypto/stream.h"        // IWYU pragma: export
