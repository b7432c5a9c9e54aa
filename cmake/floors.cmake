# The floors of the program: one folder of src/ each, bottom to top. A file
# may include headers of its own floor and of the floors below it, named by
# their path from src/ ("base/cp437.h"); only the top floor, the window
# layer, may include the widget library (<final/...>). Each floor but the
# top is a static library linking the one below it.
#
#   talvor_floors(floor...)              the floors, bottom to top; the last is the window layer
#   talvor_floor_skips(FLOOR BELOW...)   FLOOR may not build on these floors below it
#   talvor_floor_sources(FLOOR VAR)      the .cpp files of FLOOR (for the window layer's targets)
#   talvor_generated(FLOOR header)       a header the build writes into ${PROJECT_BINARY_DIR}/generated
#   talvor_check_floors()                after the floors are declared: the include rule

function(talvor_floors)
  set_property(GLOBAL PROPERTY TALVOR_FLOORS ${ARGN})
endfunction()

function(talvor_floor_skips floor)
  set_property(GLOBAL APPEND PROPERTY TALVOR_SKIPS_${floor} ${ARGN})
endfunction()

function(_talvor_floor_files floor var)
  file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${floor}/*.cpp ${PROJECT_SOURCE_DIR}/src/${floor}/*.h
       ${PROJECT_SOURCE_DIR}/src/${floor}/*.inc)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# The floors this one may include: those below it, less its skips.
function(_talvor_allowed floor var)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
  get_property(skips GLOBAL PROPERTY TALVOR_SKIPS_${floor})
  set(allowed)
  foreach(f IN LISTS floors)
    if(NOT f IN_LIST skips)
      list(APPEND allowed ${f})
    endif()
    if(f STREQUAL floor)
      break()
    endif()
  endforeach()
  set(${var} ${allowed} PARENT_SCOPE)
endfunction()

# One static library per floor below the window layer, talvor_<floor>,
# linking the floors it may include.
function(talvor_add_floor_libraries)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
  list(POP_BACK floors)
  foreach(floor IN LISTS floors)
    _talvor_floor_files(${floor} files)
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/src/)
    add_library(talvor_${floor} STATIC ${sources})
    target_include_directories(talvor_${floor} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    _talvor_allowed(${floor} allowed)
    list(REMOVE_ITEM allowed ${floor})
    list(TRANSFORM allowed PREPEND talvor_)
    if(allowed)
      target_link_libraries(talvor_${floor} PUBLIC ${allowed})
    endif()
  endforeach()
endfunction()

function(talvor_floor_sources floor var)
  _talvor_floor_files(${floor} files)
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/src/)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(talvor_generated floor header)
  target_include_directories(talvor_${floor} PRIVATE ${PROJECT_BINARY_DIR}/generated)
  target_sources(talvor_${floor} PRIVATE ${PROJECT_BINARY_DIR}/generated/${header})
endfunction()

function(talvor_check_floors)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
  list(GET floors -1 window_layer)
  # Every source lives in a floor.
  file(GLOB_RECURSE present RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.inc)
  foreach(f IN LISTS present)
    string(REGEX MATCH "^[^/]+/" top ${f})
    string(REGEX REPLACE "/$" "" top "${top}")
    if(NOT top OR NOT top IN_LIST floors)
      message(FATAL_ERROR "src/${f} is in no floor: sources live in src/<floor>/, floors ${floors}")
    endif()
  endforeach()
  set(all_files)
  foreach(floor IN LISTS floors)
    _talvor_allowed(${floor} allowed)
    _talvor_floor_files(${floor} files)
    foreach(f IN LISTS files)
      set(path ${PROJECT_SOURCE_DIR}/src/${f})
      list(APPEND all_files ${path})
      file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line IN LISTS includes)
        if(line MATCHES "<final/" AND NOT floor STREQUAL window_layer)
          message(FATAL_ERROR "src/${f} (floor ${floor}) includes the widget library: ${line}; "
                              "only ${window_layer}/ may")
        endif()
        if(NOT line MATCHES "\"([^\"]+)\"")
          continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        string(REGEX MATCH "^[^/]+" top ${header})
        if(NOT top IN_LIST floors OR header STREQUAL top)
          message(FATAL_ERROR "src/${f} includes \"${header}\": name a header by its path from src/ "
                              "(floor/file.h)")
        endif()
        if(NOT top IN_LIST allowed)
          message(FATAL_ERROR "src/${f} (floor ${floor}) includes \"${header}\" of floor ${top}, "
                              "which ${floor} does not build on (it may include: ${allowed})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  # Editing a file re-runs the check.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${all_files})
endfunction()
