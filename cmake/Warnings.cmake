# Warnings as errors for our own code only (targets call vorkal_warnings()).
add_library(vorkal_warnings INTERFACE)
target_compile_options(vorkal_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
