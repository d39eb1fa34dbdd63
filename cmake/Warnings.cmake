# Warnings as errors for our own code only (targets call vorkal_warnings()).
add_library(vorkal_warnings INTERFACE)
target_compile_options(vorkal_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12 reports -Wrestrict falsely on std::string concatenation once inlined at -O3 (fixed in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vorkal_warnings INTERFACE -Wno-restrict)
endif()
