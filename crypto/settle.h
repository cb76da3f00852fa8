#pragma once
// Settle(v) fixes the order of a sum in the rounds of a hash or cipher: the
// compiler adds nothing into v across this point. Terms that are ready early
// are then summed before the late ones arrive, and the late value waits on
// one addition, not on a chain the compiler reassociated. It emits no
// instruction and changes no result.

#include "crypto/cpu_target.h"

namespace velsor {

template <class T>
VELSOR_ALWAYS_INLINE void Settle(T& v) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__))
  __asm__("" : "+r"(v));
#else
  (void)v;
#endif
}

}  // namespace velsor
