#pragma once
// What the vector code of the text conversions shares: whether this build has
// it (x86-64, where SSE2 is part of the baseline), the x86 intrinsics and the
// AVX2 target attribute (crypto/cpu_target.h). Which width runs is chosen by
// SimdLevel (simd_level.h).

#include "crypto/cpu_target.h"

#ifdef VELSOR_X86_EXTENSIONS
#define VELSOR_TEXT_VECTORS 1
#endif
