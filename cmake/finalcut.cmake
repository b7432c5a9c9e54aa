# The window layer on FINAL CUT (talvor_tui), found with pkg-config: Debian
# 12 ships release 0.8.0, Debian 13 release 0.9.1; scripts/test-finalcut.sh
# builds Talvor against another release through PKG_CONFIG_PATH.
#
#   talvor_add_library_fixes(TARGET)   the replacements of library functions, for TARGET
find_package(PkgConfig REQUIRED)
pkg_check_modules(FINALCUT REQUIRED IMPORTED_TARGET finalcut>=0.8.0)
option(TALVOR_LIBRARY_FIXES "Build the replacements of FINAL CUT functions (OFF shows the faults they mend)" ON)

talvor_floor_sources(tui tui_sources)
list(FILTER tui_sources EXCLUDE REGEX "/tui/(main|no_screen)\\.cpp$|/tui/library_fixes/")
add_library(talvor_tui STATIC ${tui_sources})
target_link_libraries(talvor_tui PUBLIC talvor_core)
# The library's headers are not warning-clean; keep our warnings for our code.
target_include_directories(talvor_tui SYSTEM PUBLIC ${FINALCUT_INCLUDE_DIRS})
target_link_libraries(talvor_tui PUBLIC PkgConfig::FINALCUT)

# Replacements of library functions, for the releases whose faults they
# mend where the library offers no seam (its key map takes the Home and End
# keys of every terminal, tui/key_map.cpp). Each is written against the
# private parts of exactly those releases: it is built only for them, its
# source checks the release it is compiled against, and at run time it
# steps aside when another release of the library is loaded. The library
# calls the function through its symbol table, so the program's definition
# takes its place once it is exported.
#   quick_start.cpp   FTermDetection::detect(): switches the terminal queries
#                     back on whatever the start options say (150 ms + 600 ms
#                     of waiting on a terminal that does not answer)
#   key_parser_*.cpp  FKeyboard::parseKeyString(): a sequence it does not
#                     know holds back (and then drops) the keys behind it
set(talvor_library_fixes
    "quick_start.cpp|_ZN8finalcut14FTermDetection6detectEv|0.8.0,0.9.1"
    "key_parser_0.8.0.cpp|_ZN8finalcut9FKeyboard14parseKeyStringEv|0.8.0"
    "key_parser_0.9.1.cpp|_ZN8finalcut9FKeyboard14parseKeyStringEv|0.9.1")

function(talvor_add_library_fixes target)
  if(NOT TALVOR_LIBRARY_FIXES)
    return()
  endif()
  set(built)
  foreach(fix IN LISTS talvor_library_fixes)
    string(REPLACE "|" ";" fields "${fix}")
    string(REPLACE "," ";" fields "${fields}")
    list(GET fields 0 source)
    list(GET fields 1 symbol)
    list(SUBLIST fields 2 -1 releases)
    if(FINALCUT_VERSION IN_LIST releases)
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/tui/library_fixes/${source})
      target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=${symbol}")
      list(APPEND built ${source})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  message(STATUS "FINAL CUT ${FINALCUT_VERSION}: library fixes ${built}")
endfunction()
