# Two interface targets that every library of the project links, so the
# flags reach each target built on top of them; and the flags of the
# browser edition's module.

# velsor_compiler_warnings: the warning level per compiler, errors with VELSOR_WERROR.
add_library(velsor_compiler_warnings INTERFACE)
target_compile_options(velsor_compiler_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
  $<$<CXX_COMPILER_ID:MSVC>:/W4>
  $<$<AND:$<BOOL:${VELSOR_WERROR}>,$<CXX_COMPILER_ID:GNU,Clang,AppleClang>>:-Werror>
  $<$<AND:$<BOOL:${VELSOR_WERROR}>,$<CXX_COMPILER_ID:MSVC>>:/WX>
  # GCC 12 reports std::string concatenation inside its own headers as an
  # overlapping memcpy at -O2 (a false positive, GCC bug 105651, fixed in 13).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# velsor_instrumentation: the sanitizers of the sanitize preset, and libFuzzer's
# coverage with the sanitizers in the fuzz preset (the fuzz targets add
# libFuzzer's main); empty otherwise.
add_library(velsor_instrumentation INTERFACE)
if(VELSOR_SANITIZE)
  target_compile_options(velsor_instrumentation INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                          -fno-omit-frame-pointer)
  target_link_options(velsor_instrumentation INTERFACE -fsanitize=address,undefined)
endif()
if(VELSOR_BUILD_FUZZ)
  target_compile_options(velsor_instrumentation INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                          -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(velsor_instrumentation INTERFACE -fsanitize=address,undefined)
endif()

# Valgrind 3.19 (Debian 12), under which the constant-time test runs, reads
# debug information up to DWARF 4; Clang 14 writes DWARF 5 unless told.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT EMSCRIPTEN)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gdwarf-4>)
endif()

# The browser edition's module (web preset, Emscripten): exceptions carry the
# codec's error texts, with WebAssembly's own exception handling in every
# object; 128-bit vectors where the compiler finds them in the portable code
# (10 to 30 % faster here).
if(EMSCRIPTEN)
  add_compile_options(-fwasm-exceptions -msimd128)
  add_link_options(-fwasm-exceptions)
endif()
