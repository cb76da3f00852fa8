#pragma once
// The key of a message: the passphrase check before encryption, and the
// cipher keyed from the digest of salt and passphrase bytes.

#include <cstdint>
#include <string_view>

#include "crypto/components.h"

namespace velsor {

// Raises MessageError when the passphrase holds a character the code page
// lacks: such characters would all hash as "?".
void CheckPassphraseForEncryption(std::u16string_view passphrase);

// Keys the cipher from the digest of salt and passphrase bytes; header holds
// the salt and, for a block cipher, the IV after it. Block ciphers run in CBC.
void KeyCipher(Hash& hash, Cipher& cipher, const uint8_t* header, std::u16string_view passphrase);

}  // namespace velsor
