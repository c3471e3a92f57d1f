# Cross-compiling for 64-bit ARM Linux with Debian's cross toolchain (crossbuild-essential-arm64)
# against arm64 libraries installed through multiarch (libncurses-dev:arm64 and the like, in
# /usr/lib/aarch64-linux-gnu). Programs built here run on this machine under qemu user
# emulation, which CMake uses for the tests and for listing them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

find_program(PADCALC_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PADCALC_QEMU_AARCH64})

# pkg-config reads the arm64 libraries' descriptions, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
