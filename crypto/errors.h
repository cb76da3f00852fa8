#pragma once
// The errors the library raises and their messages.

#include <stdexcept>

namespace velsor {

inline constexpr const char* kInvalidKeySize = "Invalid key size";
inline constexpr const char* kHashDigestAllocation = "Unable to allocate sufficient memory for hash digest";
inline constexpr const char* kCipherNotInitialized = "Cipher not initialized";
inline constexpr const char* kHashNotInitialized = "Hash not initialized";
inline constexpr const char* kStreamSizeNotPositive = "Stream size must be positive";

// The one root of every error the library raises (allocation failures aside):
// a caller catches velsor::Exception.

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class CipherError : public Exception {
 public:
  using Exception::Exception;
};
class BlockCipherError : public CipherError {
 public:
  using CipherError::CipherError;
};
class HashError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace velsor
