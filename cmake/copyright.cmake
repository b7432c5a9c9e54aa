# The copyright file of an installed Talvor, in Debian's machine-readable
# format: the program under the MIT (Expat) licence of LICENSE, and the 8 x 8
# glyph table built into it, an adaptation of a font of fonts-pc, under
# CC BY-SA 4.0. That licence's text is taken from fonts-pc's own copyright
# file (installed with the font the build reads); without it, its address.
#
#   talvor_write_copyright(OUTPUT)

set(TALVOR_FONT_ATTRIBUTION
    "The 8 x 8 glyph table built into the program is an adaptation of the font
\"Px IBM CGA\" of The Ultimate Oldschool PC Font Pack, Copyright (c) 2015-2016
VileR, https://int10h.org/oldschool-pc-fonts/, as packaged in Debian's
fonts-pc (Px_IBM_CGA.ttf), licensed under the Creative Commons
Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0,
https://creativecommons.org/licenses/by-sa/4.0/). Talvor's build renders
the font at its own size into 256 bitmaps of 8 x 8 pixels, one per CP437
code; that table is licensed under CC BY-SA 4.0 too. The font is provided
as is, without warranties.")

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

# The licence text of the paragraph "License: CC-BY-SA-4.0..." of a Debian
# copyright file, as its indented lines; empty when there is none.
function(_talvor_cc_by_sa_text copyright_file var)
  set(${var} "" PARENT_SCOPE)
  if(NOT EXISTS ${copyright_file})
    return()
  endif()
  file(READ ${copyright_file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(text "")
  set(inside FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^License: CC-BY-SA-4.0")
      set(inside TRUE)
    elseif(inside AND line MATCHES "^ ")
      string(APPEND text "${line}\n")
    elseif(inside)
      break()
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(talvor_write_copyright output)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE mit)
  string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" mit "${mit}")
  string(STRIP "${mit}" mit)
  _talvor_field_lines("${mit}" mit_lines)
  _talvor_field_lines("${TALVOR_FONT_ATTRIBUTION}" font_lines)
  _talvor_cc_by_sa_text(/usr/share/doc/fonts-pc/copyright cc_text)
  if(cc_text STREQUAL "")
    set(cc_text " The text of the licence: https://creativecommons.org/licenses/by-sa/4.0/legalcode\n")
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
       "Files: generated/rip/cga_font.inc\n"
       "Copyright: 2015-2016 VileR\n"
       "License: CC-BY-SA-4.0\n"
       "Comment: Written by the build from Px_IBM_CGA.ttf of fonts-pc and built into\n"
       " the program; the attribution is in the Comment at the top.\n"
       "\n"
       "License: CC-BY-SA-4.0\n"
       "${cc_text}")
endfunction()
