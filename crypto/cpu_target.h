#pragma once
// How code is compiled for processor features beyond the baseline: the one
// place that defines the target attributes of the hardware paths and the
// inline macro their rounds use. The rest of the build stays baseline x86-64
// and runs on any processor; a function with one of these attributes runs
// only on a path whose table entry needs the same features (code_paths.h),
// so it is called only where the processor has them.

// Where the x86 extensions can be compiled: x86-64 (where SSE2 is part of the
// baseline) with a compiler that takes per-function target attributes.
// Elsewhere (WebAssembly, ARM, other compilers) only the portable code exists.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELSOR_X86_EXTENSIONS 1
#endif

// Inlined even into a function with another target attribute, so that shared
// round code takes the instruction set of the path that calls it.
#if defined(__GNUC__) || defined(__clang__)
#define VELSOR_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define VELSOR_ALWAYS_INLINE inline
#endif

#ifdef VELSOR_X86_EXTENSIONS
#include <immintrin.h>

// One attribute per set of features a path needs, named after them.
#define VELSOR_TARGET_AESNI __attribute__((target("aes,sse4.1")))
#define VELSOR_TARGET_AESNI_VAES __attribute__((target("vaes,avx2,aes,sse4.1")))
#define VELSOR_TARGET_AESNI_VAES512 __attribute__((target("vaes,avx512f,avx512bw,avx512vl,avx2,aes,sse4.1")))
#define VELSOR_TARGET_SHA_NI __attribute__((target("sha,sse4.1,ssse3")))
#define VELSOR_TARGET_AVX2 __attribute__((target("avx2")))
#define VELSOR_TARGET_BMI2_AVX2 __attribute__((target("avx2,bmi,bmi2")))
#endif
