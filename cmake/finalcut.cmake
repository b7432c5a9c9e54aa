# The window layer on FINAL CUT (talvor_tui), found with pkg-config: Debian
# 12 ships release 0.8.0, Debian 13 release 0.9.1; scripts/test-finalcut.sh
# builds Talvor against another release through PKG_CONFIG_PATH.
#
#   talvor_add_library_fixes(TARGET)   the replacements of library functions, for TARGET
find_package(PkgConfig REQUIRED)
pkg_check_modules(FINALCUT REQUIRED IMPORTED_TARGET finalcut>=0.8.0)

talvor_floor_sources(tui tui_sources)
list(FILTER tui_sources EXCLUDE REGEX "/tui/(main|no_screen)\\.cpp$|/tui/library_fixes/")
add_library(talvor_tui STATIC ${tui_sources})
target_link_libraries(talvor_tui PUBLIC talvor_core)
# The library's headers are not warning-clean; keep our warnings for our code.
target_include_directories(talvor_tui SYSTEM PUBLIC ${FINALCUT_INCLUDE_DIRS})
target_link_libraries(talvor_tui PUBLIC PkgConfig::FINALCUT)

# FINAL CUT 0.8.0 switches its terminal queries back on inside
# FTermDetection::detect(), whatever the start options say, and its key
# parser knows only the Home and End keys of the terminal type and holds
# back the keys that follow a sequence it does not know. The program then
# replaces those two functions (exported, to reach the library). Later
# releases honour the start options and parse keys their own way: they get
# none of this.
function(talvor_add_library_fixes target)
  if(FINALCUT_VERSION VERSION_EQUAL 0.8.0)
    file(GLOB library_fixes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/tui/library_fixes/*.cpp)
    target_sources(${target} PRIVATE ${library_fixes})
    target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=_ZN8finalcut14FTermDetection6detectEv"
                        "LINKER:--export-dynamic-symbol=_ZN8finalcut9FKeyboard14parseKeyStringEv")
  endif()
endfunction()
