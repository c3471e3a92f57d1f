# The build of the fuzzers (tests/fuzz), with clang's libFuzzer: scripts/fuzz.sh configures
# build-fuzz with it. Every library is instrumented for the fuzzer's coverage and built with
# AddressSanitizer and UndefinedBehaviorSanitizer; undefined behaviour stops the run as a crash
# does, so the fuzzer keeps the input that caused it.
option(PADCALC_FUZZ "Build the fuzzers of every input that reads text (clang only)" OFF)
if(PADCALC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PADCALC_FUZZ needs clang's libFuzzer: configure with "
                        "-DCMAKE_CXX_COMPILER=clang++ (scripts/fuzz.sh does)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
