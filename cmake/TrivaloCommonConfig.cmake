# SPDX-License-Identifier: GPL-3.0-or-later
# The build policy: one INTERFACE target, trivalo_common_config, that every
# target of the project links, and the check that each one does.
include_guard(GLOBAL)

# One build policy that every target of the project links: the warnings, the
# sanitizers when asked for, and Qt's strict macros (no implicit conversion
# between QString and 8-bit text, no Qt keywords, no API deprecated up to
# Qt 6.4). Libraries from outside the project come in as system headers and
# are not held to it.
add_library(trivalo_common_config INTERFACE)
target_compile_options(trivalo_common_config INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${TRIVALO_WERROR}>:-Werror>)
# The version, from project(), for --version and the about texts.
target_compile_definitions(trivalo_common_config INTERFACE
  TRIVALO_VERZE="${PROJECT_VERSION}"
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS
  QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_DISABLE_DEPRECATED_BEFORE=0x060400)
# The hardening that Debian builds its packages with (dpkg-buildflags): the
# stack protector, checked string and memory functions where the optimiser
# can see the sizes, format strings that cannot be abused, position-independent
# programs and relocations read-only after the start, all bound at the start
# (which costs the window program's start nothing measurable: Debian's Qt
# libraries are bound so already).
if(TRIVALO_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(trivalo_common_config INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  target_link_options(trivalo_common_config INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
if(TRIVALO_SANITIZE)
  target_compile_options(trivalo_common_config INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(trivalo_common_config INTERFACE -fsanitize=address,undefined)
endif()

# Every object of the fuzz tree is instrumented for coverage; only the fuzz
# targets link libFuzzer's main (-fsanitize=fuzzer).
if(TRIVALO_FUZZ)
  target_compile_options(trivalo_common_config INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(trivalo_common_config INTERFACE -fsanitize=address,undefined)
endif()

# Every target that compiles code of the project links the build policy (the
# object libraries that qt_add_resources makes compile only generated code).
function(trivalo_check_policy dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|LIBRARY" AND NOT type STREQUAL "INTERFACE_LIBRARY"
       AND NOT target MATCHES "_resources_[0-9]+$")
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "trivalo_common_config" IN_LIST links)
        message(FATAL_ERROR "target ${target} does not link trivalo_common_config")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    trivalo_check_policy(${subdir})
  endforeach()
endfunction()

