if(VORKAL_SANITIZE)
  # -O1 keeps the sanitized game quick to run and its stack traces readable; line tables (-g1) are all a
  # sanitizer's report needs, and they halve the debug information the compiler writes. The tests' own code
  # is built at -O0 (tests/CMakeLists.txt): it runs little and is most of what there is to compile.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument every library for coverage; only the fuzz programs link libFuzzer's main.
if(VORKAL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
