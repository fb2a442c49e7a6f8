# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries from outside the project that more than one folder uses, as
# imported targets: MPFR (decimal text read into the working precision in
# software) and GMP with its C++ classes (exact rational arithmetic).
include_guard(GLOBAL)

find_package(PkgConfig REQUIRED)
# The cross build links statically (aarch64-linux-gnu.cmake): the archives.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
endif()
pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)
