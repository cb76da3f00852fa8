#pragma once
// Burns a cipher when a run ends, successful or not, so no key stays behind.

#include "crypto/cipher.h"

namespace velsor {

class BurnOnExit {
 public:
  explicit BurnOnExit(Cipher& cipher) : fCipher(cipher) {}
  ~BurnOnExit() { fCipher.Burn(); }
  BurnOnExit(const BurnOnExit&) = delete;
  BurnOnExit& operator=(const BurnOnExit&) = delete;

 private:
  Cipher& fCipher;
};

}  // namespace velsor
