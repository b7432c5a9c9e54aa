# cmake/copyright.cmake: FINAL CUT's notice as it is read from the files a
# build of the library is installed with (a Debian copyright file's
# "Files: *" paragraph, else the comment at the top of final.h), and the
# copyright file written with it.
#   cmake -DSOURCE_DIR=TREE -DWORK=FOLDER -P copyright_test.cmake
include(${SOURCE_DIR}/cmake/copyright.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The notice read from a copyright file and a header of these texts ("-":
# no such file) must be EXPECTED.
function(expect_notice name copyright header expected)
  set(copyright_file "")
  set(header_file "")
  if(NOT copyright STREQUAL "-")
    set(copyright_file ${WORK}/${name}.copyright)
    file(WRITE ${copyright_file} "${copyright}")
  endif()
  if(NOT header STREQUAL "-")
    set(header_file ${WORK}/${name}.h)
    file(WRITE ${header_file} "${header}")
  endif()
  talvor_finalcut_copyright_from("${copyright_file}" "${header_file}" notice)
  if(NOT notice STREQUAL expected)
    message(SEND_ERROR "${name}: read \"${notice}\", not \"${expected}\"")
  endif()
endfunction()

set(dep5_head "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: finalcut\n")
set(lgpl "License: LGPL-3\n  FINAL CUT is free software.\n  .\n  See /usr/share/common-licenses/LGPL-3.\n")
set(debian_part "Files: debian/*\nCopyright: 2021 Debian Packager <dp@debian.org>\nLicense: GPL-2+\n Text.\n")
# The comment at the top of FINAL CUT's headers, padded to its frame of stars.
set(header_comment
    "/*****************************\n* final.h - all of it        *\n*                            *\n"
    "* Copyright 2014-2021 Markus Gans                                      *\n"
    "*                            *\n* Copyright of another kind: none *\n*****/\n#ifndef FINAL_H\n")
string(CONCAT header_comment ${header_comment})

expect_notice(debian "${dep5_head}\nFiles: *\nCopyright: 2017-2021 Markus Gans <guru.mail@muenster.de>\n${lgpl}\n${debian_part}"
              - "2017-2021 Markus Gans")
# The header's notice counts only where the copyright file has none.
expect_notice(debian_and_header "${dep5_head}\nFiles: *\nCopyright: 2017-2023 Markus Gans <guru.mail@muenster.de>\n${lgpl}"
              "${header_comment}" "2017-2023 Markus Gans")
expect_notice(files_star_last "${dep5_head}\n${debian_part}\nFiles: src/*.cpp\nCopyright: 2000 Else <e@x.org>\nLicense: MIT\n\nFiles: *\nCopyright: 2019 Markus Gans\n${lgpl}"
              - "2019 Markus Gans")
# The header paragraph's own Copyright is not the files'.
expect_notice(header_paragraph "${dep5_head}Copyright: 1999 Upstream Header <u@x.org>\n\nFiles: *\nCopyright: 2017-2021 Markus Gans\n${lgpl}"
              - "2017-2021 Markus Gans")
expect_notice(holders_on_lines "${dep5_head}\nFiles: *\nCopyright: 2012-2023 Markus Gans <a@b.de>,\n           2020 Other Person <o@p.org>\n .\n${lgpl}"
              - "2012-2023 Markus Gans, 2020 Other Person")
expect_notice(c_and_copyright_words "${dep5_head}\nFiles: *\nCopyright: (C) 2019 Somebody\n Copyright (c) 2020 \"Nick\" Name\\\n${lgpl}"
              - "2019 Somebody, 2020 Nick Name")
# Paragraphs parted by a line of blanks alone, the field last in its paragraph.
expect_notice(blank_line_of_spaces "${dep5_head}  \t\nFiles: *\nLicense: LGPL-3\nCopyright: 2017-2021 Markus Gans\n   \n${debian_part}"
              - "2017-2021 Markus Gans")
expect_notice(files_star_without_copyright "${dep5_head}\nFiles: *\n${lgpl}" "${header_comment}" "2014-2021 Markus Gans")
expect_notice(not_dep5 "This package was debianized by someone.\nCopyright: see the source.\n" "${header_comment}"
              "2014-2021 Markus Gans")
expect_notice(only_a_header - "/* final.h\n * Copyright (c) 2014-2022 Markus Gans\n */\n" "2014-2022 Markus Gans")
expect_notice(neither - "/* no notice here */\n" "")
expect_notice(nothing - - "")

# The copyright file. Every line is a field, a field's continuation (a
# blank first) or the empty line between paragraphs.
function(expect_dep5 name text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Z][A-Za-z-]*:( .*)?| .+)?$")
      message(SEND_ERROR "${name}: not a line of a Debian copyright file: \"${line}\"")
    endif()
  endforeach()
endfunction()
function(expect_in name text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name}: the copyright file lacks \"${part}\"")
  endif()
endfunction()

set(PROJECT_SOURCE_DIR ${SOURCE_DIR})
set(FINALCUT_VERSION 0.8.0)
set(TALVOR_FINALCUT_COPYRIGHT "2017-2021 Markus Gans")
set(TALVOR_FINALCUT_DEBIAN_PACKAGE libfinal-dev)
set(TALVOR_FINALCUT_SOURCE "finalcut 0.8.0-6")
set(TALVOR_HOMEPAGE https://talvor.example.org/)
set(TALVOR_FINALCUT_LINKED_IN ON)
talvor_write_copyright(${WORK}/linked_in)
file(READ ${WORK}/linked_in text)
expect_dep5(linked_in "${text}")
foreach(part "\nSource: https://talvor.example.org/\n"
             "\nFiles: libfinal.a\nCopyright: 2017-2021 Markus Gans\nLicense: LGPL-3+\n"
             "FINAL CUT 0.8.0" "Debian's source package finalcut, version 0.8.0-6"
             "apt-get source finalcut=0.8.0-6" "https://snapshot.debian.org/package/finalcut/0.8.0-6/"
             "from the static archive of Debian's libfinal-dev" "-DTALVOR_STATIC_FINALCUT=OFF" "libfinal.so"
             "\n\nLicense: LGPL-3+\n This library is free software" "/usr/share/common-licenses/LGPL-3")
  expect_in(linked_in "${text}" "${part}")
endforeach()

# A build of the library of one's own: its release, and upstream's source.
set(TALVOR_FINALCUT_DEBIAN_PACKAGE "")
set(TALVOR_FINALCUT_SOURCE "")
set(FINALCUT_VERSION 0.9.1)
talvor_write_copyright(${WORK}/own_build)
file(READ ${WORK}/own_build text)
expect_dep5(own_build "${text}")
foreach(part "FINAL CUT 0.9.1" "https://github.com/gansm/finalcut" "-DTALVOR_STATIC_FINALCUT=OFF")
  expect_in(own_build "${text}" "${part}")
endforeach()
string(FIND "${text}" "snapshot.debian.org" at)
if(NOT at EQUAL -1)
  message(SEND_ERROR "own_build: the copyright file names a Debian source package")
endif()

# Linked to libfinal.so, the library is a package of its own, with its own
# copyright file; nor is there a Source field without a home page.
set(TALVOR_FINALCUT_LINKED_IN OFF)
set(TALVOR_HOMEPAGE "")
talvor_write_copyright(${WORK}/shared)
file(READ ${WORK}/shared text)
expect_dep5(shared "${text}")
foreach(absent "FINAL CUT" "LGPL" "libfinal" "\nSource:")
  string(FIND "${text}" "${absent}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "shared: the copyright file holds \"${absent}\"")
  endif()
endforeach()
expect_in(shared "${text}" "\nFiles: *\nCopyright: 2026 the Talvor developers\nLicense: Expat\n")
