# The copyright file of an installed Talvor, in Debian's machine-readable
# format: the program under the MIT (Expat) licence of LICENSE, and the
# fonts built into it: the 8 x 8 and 8 x 16 glyph tables, adaptations of
# fonts of fonts-pc, under CC BY-SA 4.0, and the stroke fonts, made from
# the Hershey Fonts of hershey-fonts-data, under their own licence. Each
# licence's text is taken from the copyright file of the package the build
# reads the font from; without it, where the text is.
#
#   talvor_write_copyright(OUTPUT)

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
  # the LGPL asks for its notice and licence, and that the program can be
  # linked again with another build of the library, which Talvor's source
  # does (the library's archive is taken at build time). No semicolons:
  # they would split the text as a CMake list.
  set(finalcut_part "")
  if(TALVOR_FINALCUT_LINKED_IN)
    set(finalcut_part
        "\n"
        "Files: libfinal.a\n"
        "Copyright: 2012-2021 Markus Gans\n"
        "License: LGPL-3+\n"
        "Comment: The widget library FINAL CUT ${FINALCUT_VERSION} (Debian's source package\n"
        " finalcut, whose copyright file holds its notices), linked into the program\n"
        " from the static archive of libfinal-dev. Talvor's source builds the program\n"
        " again against any build of the library: where the library's static archive\n"
        " is there, it is linked in, and without it the program is linked to libfinal.so.\n"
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
  file(WRITE ${output}
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: Talvor\n"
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
