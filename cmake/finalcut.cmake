# The window layer on FINAL CUT (talvor_tui), found with pkg-config: Debian
# 12 ships release 0.8.0, Debian 13 release 0.9.1 (scripts/test-debian.sh
# runs every test there); PKG_CONFIG_PATH finds a build of another release.
#
# Where the library's static archive is there beside the shared one
# (Debian's libfinal-dev ships libfinal.a), the program links the library
# in: a start without ld.so loading and relocating libfinal.so. The link
# takes the build's copy of the archive (cmake/finalcut_archive.cmake), in
# which the functions the program replaces are weak. Without the archive (a
# library built with --disable-static) the program links to libfinal.so.
#
#   talvor_add_library_fixes(TARGET)   the replacements of library functions, for TARGET
find_package(PkgConfig REQUIRED)
pkg_check_modules(FINALCUT REQUIRED IMPORTED_TARGET finalcut>=0.8.0)
# GCC builds the window layer on every release; another compiler must
# first show that it compiles the library's headers (clang 14 cannot, in
# C++20, those of FINAL CUT 0.8.0 with GCC 12's C++ library).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckCXXSourceCompiles)
  # As the build includes them: system headers, whose warnings are not ours.
  set(CMAKE_REQUIRED_FLAGS "-std=c++20")
  foreach(dir IN LISTS FINALCUT_INCLUDE_DIRS)
    if(NOT dir IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)  # /usr/include is one already
      string(APPEND CMAKE_REQUIRED_FLAGS " -isystem ${dir}")
    endif()
  endforeach()
  set(CMAKE_REQUIRED_QUIET ON)
  string(MAKE_C_IDENTIFIER "TALVOR_COMPILER_TAKES_FINALCUT_${FINALCUT_VERSION}" takes)
  check_cxx_source_compiles("#include <final/final.h>\nint main() { finalcut::FListView* v = nullptr; return v != nullptr; }"
                            ${takes})
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NOT ${takes})
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot compile the headers of FINAL CUT "
                        "${FINALCUT_VERSION} in C++20 (the configure log in CMakeFiles/ says why): build with g++, "
                        "or configure with -DTALVOR_TUI=OFF for the commands alone")
  endif()
endif()
option(TALVOR_LIBRARY_FIXES "Build the replacements of FINAL CUT functions (OFF shows the faults they mend)" ON)
option(TALVOR_STATIC_FINALCUT "Link FINAL CUT's static archive into the program where it is there" ON)

# Replacements of library functions, for the releases whose faults they
# mend where the library offers no seam (its key map takes the Home and End
# keys of every terminal, tui/key_map.cpp). Each is written against the
# private parts of exactly those releases: it is built only for them, its
# source checks the release it is compiled against, and at run time it
# steps aside when another release of the library is loaded. The library
# calls the function through its symbol table, so the program's definition
# takes its place once it is exported; linked in, the library's definition
# is weak in the build's copy of the archive, so the program's wins.
#   quick_start.cpp   FTermDetection::detect(): switches the terminal queries
#                     back on whatever the start options say (150 ms + 600 ms
#                     of waiting on a terminal that does not answer)
#   key_parser_*.cpp  FKeyboard::parseKeyString(): a sequence it does not
#                     know holds back (and then drops) the keys behind it
#   sgr_optimizer_0.9.1.cpp  SGRoptimizer::optimize(): joining colour
#                     changes copies overlapping bytes with memcpy
set(talvor_library_fixes
    "quick_start.cpp|_ZN8finalcut14FTermDetection6detectEv|0.8.0,0.9.1"
    "key_parser_0.8.0.cpp|_ZN8finalcut9FKeyboard14parseKeyStringEv|0.8.0"
    "key_parser_0.9.1.cpp|_ZN8finalcut9FKeyboard14parseKeyStringEv|0.9.1"
    "sgr_optimizer_0.9.1.cpp|_ZN8finalcut12SGRoptimizer8optimizeEv|0.9.1")

# The fixes for this release: their sources and the symbols they replace.
set(talvor_fix_sources)
set(talvor_fix_symbols)
if(TALVOR_LIBRARY_FIXES)
  foreach(fix IN LISTS talvor_library_fixes)
    string(REPLACE "|" ";" fields "${fix}")
    string(REPLACE "," ";" fields "${fields}")
    list(GET fields 0 source)
    list(GET fields 1 symbol)
    list(SUBLIST fields 2 -1 releases)
    if(FINALCUT_VERSION IN_LIST releases)
      list(APPEND talvor_fix_sources ${source})
      list(APPEND talvor_fix_symbols ${symbol})
    endif()
  endforeach()
endif()

# The archive, beside the shared library pkg-config names.
set(talvor_finalcut_archive "")
if(TALVOR_STATIC_FINALCUT)
  foreach(dir IN LISTS FINALCUT_LIBRARY_DIRS)
    if(EXISTS ${dir}/libfinal.a AND EXISTS ${dir}/libfinal.so)
      set(talvor_finalcut_archive ${dir}/libfinal.a)
      set(talvor_finalcut_shared ${dir}/libfinal.so)
      break()
    endif()
  endforeach()
endif()

talvor_floor_sources(tui tui_sources)
list(FILTER tui_sources EXCLUDE REGEX "/tui/(main|no_screen)\\.cpp$|/tui/library_fixes/")
add_library(talvor_tui STATIC ${tui_sources})
target_link_libraries(talvor_tui PUBLIC talvor_core)
# The terminal type is looked up in terminfo before the library starts
# (tui/terminal_type.cpp); libfinal-dev brings ncurses' development files.
pkg_check_modules(TINFO REQUIRED IMPORTED_TARGET tinfo)
target_link_libraries(talvor_tui PRIVATE PkgConfig::TINFO)
# The library's headers are not warning-clean; keep our warnings for our code.
target_include_directories(talvor_tui SYSTEM PUBLIC ${FINALCUT_INCLUDE_DIRS})
if(talvor_finalcut_archive STREQUAL "")
  target_link_libraries(talvor_tui PUBLIC PkgConfig::FINALCUT)
  set(TALVOR_FINALCUT_LINKED_IN OFF)
else()
  # The archive is read and copied with GNU binutils, whose output is
  # parsed, whichever compiler builds the program (clang's CMAKE_NM is
  # llvm-nm, which prints otherwise): the archive is Debian's GCC-built ELF.
  set(gnu_tools)
  foreach(tool ar nm objcopy objdump)
    string(TOUPPER ${tool} var)
    find_program(TALVOR_GNU_${var} ${tool})
    set(version "")
    if(TALVOR_GNU_${var})
      execute_process(COMMAND ${TALVOR_GNU_${var}} --version OUTPUT_VARIABLE version ERROR_QUIET)
    endif()
    if(NOT version MATCHES "^GNU ")
      message(FATAL_ERROR "Linking FINAL CUT's archive into the program takes GNU ${tool} (binutils), "
                          "not '${TALVOR_GNU_${var}}': install binutils, or configure with "
                          "-DTALVOR_STATIC_FINALCUT=OFF to link to libfinal.so")
    endif()
    list(APPEND gnu_tools -D${var}=${TALVOR_GNU_${var}})
  endforeach()
  # The archive keeps no record of what it needs; the shared library's
  # NEEDED entries tell (libtinfo, libgpm; the C++ and C libraries come
  # with the compiler's link).
  execute_process(COMMAND ${TALVOR_GNU_OBJDUMP} -p ${talvor_finalcut_shared} OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dynamic}")
  set(finalcut_needs)
  foreach(entry IN LISTS needed)
    string(REGEX REPLACE "NEEDED +" "" lib "${entry}")
    if(NOT lib MATCHES "^(libstdc\\+\\+|libm|libc|libgcc_s)\\.so")
      list(APPEND finalcut_needs "-l:${lib}")
    endif()
  endforeach()
  set(copy ${PROJECT_BINARY_DIR}/finalcut/libfinal.a)
  list(JOIN talvor_fix_symbols "," symbols)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=${talvor_finalcut_archive} -DOUTPUT=${copy}
            -DWORK=${PROJECT_BINARY_DIR}/finalcut/work -DSYMBOLS=${symbols} ${gnu_tools}
            -P ${PROJECT_SOURCE_DIR}/cmake/finalcut_archive.cmake
    DEPENDS ${talvor_finalcut_archive} ${PROJECT_SOURCE_DIR}/cmake/finalcut_archive.cmake
    COMMENT "Copying FINAL CUT's archive, the replaced functions weak"
    VERBATIM)
  add_custom_target(talvor_finalcut_archive DEPENDS ${copy})
  add_library(talvor_finalcut STATIC IMPORTED)
  set_target_properties(talvor_finalcut PROPERTIES IMPORTED_LOCATION ${copy}
                        INTERFACE_LINK_LIBRARIES "${finalcut_needs}")
  add_dependencies(talvor_tui talvor_finalcut_archive)
  target_link_libraries(talvor_tui PUBLIC talvor_finalcut)
  # The C++ runtime (libstdc++, libgcc_s) stays a shared library, so that
  # its security updates reach the program.
  set(TALVOR_FINALCUT_LINKED_IN ON)
endif()

function(talvor_add_library_fixes target)
  foreach(source IN LISTS talvor_fix_sources)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/tui/library_fixes/${source})
  endforeach()
  if(TALVOR_FINALCUT_LINKED_IN)
    target_compile_definitions(${target} PRIVATE TALVOR_FINALCUT_ARCHIVE="${FINALCUT_VERSION}")
    set(how "linked in from ${talvor_finalcut_archive}")
  else()
    foreach(symbol IN LISTS talvor_fix_symbols)
      target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=${symbol}")
    endforeach()
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
    set(how "linked to libfinal.so")
  endif()
  message(STATUS "FINAL CUT ${FINALCUT_VERSION}, ${how}: library fixes ${talvor_fix_sources}")
endfunction()
