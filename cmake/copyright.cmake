# The copyright file of an installed Talvor, in Debian's machine-readable
# format: the program under the MIT (Expat) licence of LICENSE, and the
# fonts built into it: the 8 x 8 and 8 x 16 glyph tables, adaptations of
# fonts of fonts-pc, under CC BY-SA 4.0, and the stroke fonts, made from
# the Hershey Fonts of hershey-fonts-data, under their own licence. Each
# licence's text is taken from the copyright file of the package the build
# reads the font from; without it, where the text is. With FINAL CUT linked
# in, its notice, its licence, where its source is and how to link the
# program again.
#
#   talvor_write_copyright(OUTPUT)
#
# FINAL CUT's notice as the release built against gives it, for the copyright
# file, talvor --version and the About window (the LGPL asks for it beside
# the program's own):
#
#   talvor_finalcut_notice()   sets TALVOR_FINALCUT_COPYRIGHT ("2017-2021
#                              Markus Gans") and, where the library is
#                              Debian's, TALVOR_FINALCUT_DEBIAN_PACKAGE
#                              (libfinal-dev) and TALVOR_FINALCUT_SOURCE
#                              ("finalcut 0.8.0-6")
#   talvor_finalcut_copyright_from(COPYRIGHT_FILE HEADER VAR)
#                              the notice in VAR: the Copyright field of the
#                              "Files: *" paragraph of a Debian copyright
#                              file, else the Copyright line of the header's
#                              comment; "" where neither has one

set(TALVOR_FONT_ATTRIBUTION
    "The 8 x 8 and 8 x 16 glyph tables built into the program are adaptations of
the fonts \"Px IBM CGA\" and \"Px IBM VGA8\" of The Ultimate Oldschool PC Font
Pack, Copyright (c) 2015-2016 VileR, https://int10h.org/oldschool-pc-fonts/,
as packaged in Debian's fonts-pc (Px_IBM_CGA.ttf, Px_IBM_VGA8.ttf), licensed
under the Creative Commons Attribution-ShareAlike 4.0 International licence
(CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/). Talvor's
build renders each font at its own size into 256 bitmaps, one per CP437
code; those tables are licensed under CC BY-SA 4.0 too. The fonts are
provided as is, without warranties.

The stroke fonts built into the program are made from the Hershey Fonts of
Debian's hershey-fonts-data. The Hershey Fonts were originally created by
Dr. A. V. Hershey while working at the U. S. National Bureau of Standards.
The format of the Font data in this distribution was originally created by
James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821
(mit-eddie!ci-dandelion!hurt).")

# TEXT as the lines of a paragraph's field: each line indented by a blank,
# an empty line as " .".
function(_talvor_field_lines text var)
  # A semicolon of the text must not split it as a CMake list does.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(out "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND out " .\n")
    else()
      string(APPEND out " ${line}\n")
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" out "${out}")
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# The text of the licence NAME (a regular expression) in a Debian copyright
# file: the indented lines after its "License: NAME" line; else fallback.
function(_talvor_licence_text copyright_file name fallback var)
  set(${var} "${fallback}" PARENT_SCOPE)
  if(NOT EXISTS ${copyright_file})
    return()
  endif()
  file(READ ${copyright_file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(text "")
  set(inside FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^License: ${name}$")
      set(inside TRUE)
    elseif(inside AND line MATCHES "^[ \t]")
      string(APPEND text "${line}\n")
    elseif(inside)
      break()
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" text "${text}")
  if(NOT text STREQUAL "")
    set(${var} "${text}" PARENT_SCOPE)
  endif()
endfunction()

# The holders of a Copyright field, one a line, joined by ", ": a leading
# "Copyright" or "(c)" and mail addresses left out, and characters a C
# string literal cannot hold as they are.
function(_talvor_copyright_holders field var)
  string(REGEX REPLACE "[\"\\\\;]" "" field "${field}")
  string(REPLACE "\n" ";" lines "${field}")
  set(holders)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "<[^>]*>" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^(Copyright[ \t]+)?(\\([cC]\\)[ \t]*)?(.*[^ \t,])[ \t,]*$")
      set(line "${CMAKE_MATCH_3}")
    endif()
    if(NOT line STREQUAL "" AND NOT line STREQUAL ".")
      list(APPEND holders "${line}")
    endif()
  endforeach()
  list(JOIN holders ", " out)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(talvor_finalcut_copyright_from copyright_file header var)
  set(notice "")
  if(NOT copyright_file STREQUAL "" AND EXISTS "${copyright_file}")
    file(READ "${copyright_file}" content)
    # Paragraphs are parted by empty lines, or lines of blanks alone.
    string(REGEX REPLACE "\n[ \t]+\n" "\n\n" content "\n\n${content}\n")
    if(content MATCHES "\n\nFiles:[ \t]*\\*[ \t]*\n([^\n]+\n)*")
      set(paragraph "${CMAKE_MATCH_0}")
      if(paragraph MATCHES "\nCopyright:([^\n]*(\n[ \t][^\n]*)*)")
        _talvor_copyright_holders("${CMAKE_MATCH_1}" notice)
      endif()
    endif()
  endif()
  if(notice STREQUAL "" AND NOT header STREQUAL "" AND EXISTS "${header}")
    # The comment at the top: "* Copyright 2014-2021 Markus Gans   *".
    file(READ "${header}" top LIMIT 4096)
    if(top MATCHES "Copyright[ \t]+(\\([cC]\\)[ \t]*)?([0-9][^\n*]*)")
      _talvor_copyright_holders("${CMAKE_MATCH_2}" notice)
    endif()
  endif()
  set(${var} "${notice}" PARENT_SCOPE)
endfunction()

function(talvor_finalcut_notice)
  set(header "")
  foreach(dir IN LISTS FINALCUT_INCLUDEDIR FINALCUT_INCLUDE_DIRS)
    if(EXISTS ${dir}/final/final.h)
      set(header ${dir}/final/final.h)
      break()
    endif()
  endforeach()
  # The Debian package the headers come from, if they do: its copyright file
  # holds the notice, and its source package the library's source. A build
  # of the library of one's own (found through PKG_CONFIG_PATH) has its header.
  set(package "")
  set(source "")
  set(copyright_file "")
  if(NOT header STREQUAL "")
    execute_process(COMMAND dpkg-query -S ${header} OUTPUT_VARIABLE owner RESULT_VARIABLE found ERROR_QUIET)
    if(found EQUAL 0 AND owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9-]+)?: ")
      set(package ${CMAKE_MATCH_1})
      execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${CMAKE_MATCH_1}${CMAKE_MATCH_2}
                      OUTPUT_VARIABLE source ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      set(copyright_file /usr/share/doc/${package}/copyright)
    endif()
  endif()
  talvor_finalcut_copyright_from("${copyright_file}" "${header}" notice)
  if(notice STREQUAL "")
    message(FATAL_ERROR "FINAL CUT's copyright notice is in neither \"${copyright_file}\" nor \"${header}\": "
                        "the program shows it, as the library's licence asks")
  endif()
  message(STATUS "FINAL CUT ${FINALCUT_VERSION}: Copyright ${notice}")
  set(TALVOR_FINALCUT_COPYRIGHT "${notice}" PARENT_SCOPE)
  set(TALVOR_FINALCUT_DEBIAN_PACKAGE "${package}" PARENT_SCOPE)
  set(TALVOR_FINALCUT_SOURCE "${source}" PARENT_SCOPE)
endfunction()

function(talvor_write_copyright output)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE mit)
  string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" mit "${mit}")
  string(STRIP "${mit}" mit)
  _talvor_field_lines("${mit}" mit_lines)
  _talvor_field_lines("${TALVOR_FONT_ATTRIBUTION}" font_lines)
  _talvor_licence_text(/usr/share/doc/fonts-pc/copyright "CC-BY-SA-4.0[-A-Za-z]*"
                       " The text of the licence: https://creativecommons.org/licenses/by-sa/4.0/legalcode\n" cc_text)
  _talvor_licence_text(/usr/share/doc/hershey-fonts-data/copyright "hershey-license"
                       " See /usr/share/doc/hershey-fonts-data/copyright.\n" hershey_text)
  # Linked in (cmake/finalcut.cmake), FINAL CUT is part of the program:
  # the LGPL asks for its notice and licence, for where its source is, and
  # that the program can be linked again with another build of the library,
  # which Talvor's source does. No semicolons: they would split the text as
  # a CMake list.
  set(finalcut_part "")
  if(TALVOR_FINALCUT_LINKED_IN)
    if(TALVOR_FINALCUT_SOURCE MATCHES "^([^ ]+) (.+)$")
      set(source_lines
          " from the static archive of Debian's ${TALVOR_FINALCUT_DEBIAN_PACKAGE}. Its corresponding source\n"
          " is Debian's source package ${CMAKE_MATCH_1}, version ${CMAKE_MATCH_2}, which the package's\n"
          " Built-Using field names (apt-get source ${CMAKE_MATCH_1}=${CMAKE_MATCH_2}, or\n"
          " https://snapshot.debian.org/package/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}/). The file\n"
          " debian/copyright of that source holds all of the library's notices.\n")
    else()
      set(source_lines
          " from the static archive of the build of the library the program was built\n"
          " with, whose source is that of FINAL CUT ${FINALCUT_VERSION} (https://github.com/gansm/finalcut).\n")
    endif()
    set(finalcut_part
        "\n"
        "Files: libfinal.a\n"
        "Copyright: ${TALVOR_FINALCUT_COPYRIGHT}\n"
        "License: LGPL-3+\n"
        "Comment: The widget library FINAL CUT ${FINALCUT_VERSION}, linked into the program\n"
        ${source_lines}
        " .\n"
        " To link the program with another or a changed build of the library, build\n"
        " Talvor from its source: configured against that build (its finalcut.pc\n"
        " first on PKG_CONFIG_PATH), the program links in the build's libfinal.a,\n"
        " and with -DTALVOR_STATIC_FINALCUT=OFF it is linked to its libfinal.so\n"
        " instead, so that the library can be replaced without building Talvor again.\n"
        " The section \"Licence and problems\" of Talvor's README says the same.\n"
        "\n"
        "License: LGPL-3+\n"
        " This library is free software: you can redistribute it and/or modify it\n"
        " under the terms of the GNU Lesser General Public License as published by\n"
        " the Free Software Foundation, either version 3 of the License, or (at\n"
        " your option) any later version.\n"
        " .\n"
        " On Debian systems, the complete text of the GNU Lesser General Public\n"
        " License version 3 is in /usr/share/common-licenses/LGPL-3, and that of\n"
        " the GNU General Public License version 3, which it adds to, in\n"
        " /usr/share/common-licenses/GPL-3.\n")
    string(CONCAT finalcut_part ${finalcut_part})
  endif()
  set(source_field "")
  if(NOT TALVOR_HOMEPAGE STREQUAL "")
    set(source_field "Source: ${TALVOR_HOMEPAGE}\n")
  endif()
  file(WRITE ${output}
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: Talvor\n"
       "${source_field}"
       "Comment:\n${font_lines}"
       "\n"
       "Files: *\n"
       "Copyright: 2026 the Talvor developers\n"
       "License: Expat\n"
       "${mit_lines}"
       "\n"
       "Files: generated/rip/cga_font.inc generated/rip/vga_font.inc\n"
       "Copyright: 2015-2016 VileR\n"
       "License: CC-BY-SA-4.0\n"
       "Comment: Written by the build from Px_IBM_CGA.ttf and Px_IBM_VGA8.ttf of\n"
       " fonts-pc and built into the program; the attribution is in the Comment at\n"
       " the top.\n"
       "\n"
       "Files: generated/rip/stroke_fonts.inc\n"
       "Copyright: 1967 Dr. A. V. Hershey, James Hurt\n"
       "License: hershey-license\n"
       "${hershey_text}"
       "Comment: Written by the build from the .jhf files of hershey-fonts-data and\n"
       " built into the program.\n"
       "\n"
       "License: CC-BY-SA-4.0\n"
       "${cc_text}"
       "${finalcut_part}")
endfunction()
