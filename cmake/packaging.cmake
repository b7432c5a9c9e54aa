# A Debian package of what cmake --install installs: cpack -G DEB in the
# build directory (or scripts/package.sh) writes talvor_VERSION_ARCH.deb.
# Its Depends come from dpkg-shlibdeps, run on the program, plus, where the
# program is linked to libfinal.so, the FINAL CUT release it was built
# against: FINAL CUT keeps the soname libfinal.so.0 across releases whose
# classes differ, so a program built on 0.8.0 must not be installed beside
# 0.9.1. With the library linked in, Built-Using names its source package.
set(CPACK_PACKAGE_NAME talvor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Talvor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RIPscrip and text menus for PCBoard from its list files")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TALVOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The synopsis line comes from the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Talvor reads a PCBoard BBS's list files (DOORS.LST, CNAMES, DIR.LST,
BLT.LST, SCRIPT.LST), keeps their items with descriptions typed once in a
converted file of its own, and writes a RIPscrip menu of clickable buttons
that type the item's number back to the BBS, with ANSI and plain text menus
of the same pages for callers without RIP.
.
It runs full screen in an 80 x 25 terminal (menus, mouse and keyboard, a
preview of the menu pages, a small text editor), and as commands for cron
and scripts: convert, make-rip, check (what RIP terminals get wrong in a
RIP file) and preview (a RIP file's screens as PNG pictures).")
if(TALVOR_TUI AND TALVOR_FINALCUT_LINKED_IN)
  # Linked in, the library is no dependency; Debian's policy asks for the
  # source package it came from in Built-Using (its licence, the LGPL,
  # wants the source at hand), which cpack does not write: the package is
  # packed once more with the field (cmake/deb_built_using.cmake).
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" libfinal-dev
                  OUTPUT_VARIABLE CPACK_TALVOR_BUILT_USING RESULT_VARIABLE found ERROR_QUIET)
  if(found EQUAL 0 AND CPACK_TALVOR_BUILT_USING MATCHES "^[a-z0-9.+-]+ \\(= [^)]+\\)$")
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb_built_using.cmake)
  endif()
elseif(TALVOR_TUI)
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" finalcut_release ${FINALCUT_VERSION})
  string(REGEX MATCH "[0-9]+$" finalcut_patch ${FINALCUT_VERSION})
  math(EXPR finalcut_next "${finalcut_patch} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfinal0 (<< ${finalcut_release}.${finalcut_next}~)")
endif()
include(CPack)
