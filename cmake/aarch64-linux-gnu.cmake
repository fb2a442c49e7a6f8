# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for arm64 Linux with Debian's g++-aarch64-linux-gnu. The arm64
# libraries (GoogleTest, MPFR, GMP) come from Debian's arm64 packages through
# multiarch; header-only ones from the host's packages. The programs, and the
# test discovery, run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# pkg-config reads the arm64 libraries' files, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
# Linked statically: qemu-user 7.2 never returns from a dynamically linked
# program's first pthread_create (the stops of the searches from another
# thread are tested with one), and a static one needs no -L.
# (TrivaloLibraries.cmake takes the libraries' archives.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
