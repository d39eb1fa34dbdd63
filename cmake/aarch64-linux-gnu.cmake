# Cross build for 64-bit ARM Linux (the processor of the phones the game is made for) with Debian's cross
# compiler and the :arm64 multi-arch -dev packages (scripts/test-arm64 installs both). Test programs run
# under qemu-user: CTest and test discovery go through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multi-arch packages put the target's libraries in /usr/lib/aarch64-linux-gnu and share /usr/include;
# the compiler's own C library lives in /usr/aarch64-linux-gnu. Programs to run at build time (Python,
# pkg-config) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# libc6:arm64 installs the dynamic loader where qemu looks for it (/lib/ld-linux-aarch64.so.1), so the
# emulator needs no sysroot option.
find_program(VORKAL_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VORKAL_QEMU_AARCH64}")
