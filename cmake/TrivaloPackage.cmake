# SPDX-License-Identifier: GPL-3.0-or-later
# What the package installs beside the programs' own files, and the Debian
# package itself.
include_guard(GLOBAL)

# The Debian package: scripts/package.sh, or cpack -G DEB in the build folder.
# A native package: its changelog is changelog.gz beside the copyright file.
include(GNUInstallDirs)
set(TRIVALO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/trivalo)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/debian/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
  COMMENT "Debian changelog")
add_custom_target(trivalo-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${TRIVALO_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trivalo)
set(CPACK_PACKAGE_VENDOR "Trivalo")
set(CPACK_PACKAGE_CONTACT "Trivalo <trivalo@trivalo.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "closest resistor combinations from E6 to E96 and resistor colour codes")
# Paragraphs of plain lines; CPack indents them by one space and marks the
# empty line between them with " .", as Debian's policy has it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
For a requested resistance from 1 ohm to 5 megohms, Dodidu finds the
combination of up to three resistors of a series E6 to E96 (R1 parallel
R2, R3 in series with the pair) that comes closest, and shows the three
values, the total and the signed deviation. It also reads a resistor's
value and tolerance from its colour bands, and shows the E6 to E96
series and a colour-code chart.

The user interface is in Czech. The package holds the window program
trivalo and its command-line companion trivalo-cli, which runs the same
search, decoding and series as text or JSON, and also finds, exactly,
the series-parallel circuits of up to four resistors from a series E3
to E192 or from the user's own stock that come closest to a value, and
the voltage dividers (one or two resistors a leg) closest to a ratio,
such as a regulator's feedback pair.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Only stripped programs go into the package, and the control files get the
# modes that Debian's tools give them.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# strip leaves the compilers' notes (.comment) in; Debian's tools take them out.
if(TRIVALO_WINDOWS)
  set(TRIVALO_PROGRAMS trivalo trivalo-cli)
else()
  set(TRIVALO_PROGRAMS trivalo-cli)
endif()
foreach(program IN LISTS TRIVALO_PROGRAMS)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()
# Linked libraries come from the executables themselves; what Qt loads at run
# time is named here: the SVG picture plugin (libqt6svg6), the fonts and Qt's
# Czech texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)

if(TRIVALO_TESTS AND TRIVALO_WINDOWS AND NOT TRIVALO_SANITIZE AND NOT TRIVALO_FUZZ)
  add_test(NAME debian_package
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/check_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(debian_package PROPERTIES LABELS package RUN_SERIAL TRUE)
endif()
