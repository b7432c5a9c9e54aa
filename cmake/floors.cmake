# The floors of the program: one folder of src/ each, bottom to top. Each
# floor names the floors below it that it builds on (the table of
# talvor_floor_builds_on calls in CMakeLists.txt); a file may include
# headers of its own floor and of those, named by their path from src/
# ("base/cp437.h") in either form, "..." or <...>. Only the top floor, the
# window layer, may include the widget library (<final/...>). Each floor but
# the top is a static library linking exactly the floors it builds on.
#
# The tests are held to the same table. tests/<floor>/ tests that floor: it
# may include the headers of the floor and of those it builds on, the test
# support (support/...) and the headers beside it (no folder, or its own
# folder, as "rip/rip_fixture.h"). Every other folder of tests/ with sources
# is declared with talvor_tests_build_on: the test support, which the unit
# test programs link (each with its floor's library), and the folders that
# test the program as a whole (e2e, writers, dist, fuzz), which may include
# any floor but the window layer. No test includes the widget library: the unit tests run without a
# terminal, and the window layer is tested through the real program (e2e).
#
#   talvor_floors(floor...)                 the floors, bottom to top; the last is the window layer
#   talvor_floor_builds_on(FLOOR [BELOW...]) the floors below FLOOR it builds on (every floor has one)
#   talvor_tests_build_on(FOLDER FLOOR...)  what tests/FOLDER may include; for a floor's own
#                                           test folder, floors beyond the floor's own table
#   talvor_floor_sources(FLOOR VAR)         the .cpp files of FLOOR (for the window layer's targets)
#   talvor_generated(FLOOR header)          a header the build writes into ${PROJECT_BINARY_DIR}/generated
#   talvor_check_floors()                   after the floors are declared: the include rule

function(talvor_floors)
  set_property(GLOBAL PROPERTY TALVOR_FLOORS ${ARGN})
endfunction()

function(talvor_floor_builds_on floor)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
  list(FIND floors ${floor} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "talvor_floor_builds_on(${floor} ...): ${floor} is not a floor (floors: ${floors})")
  endif()
  foreach(below IN LISTS ARGN)
    list(FIND floors ${below} below_at)
    if(below_at EQUAL -1 OR NOT below_at LESS at)
      message(FATAL_ERROR "talvor_floor_builds_on(${floor} ...): ${below} is not a floor below ${floor}; "
                          "a floor builds only on floors below it (floors, bottom to top: ${floors})")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY TALVOR_BUILDS_ON_${floor} ${ARGN})
  set_property(GLOBAL PROPERTY TALVOR_DECLARED_${floor} TRUE)
endfunction()

function(talvor_tests_build_on folder)
  set_property(GLOBAL APPEND PROPERTY TALVOR_TESTS_BUILD_ON_${folder} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TALVOR_TEST_FOLDERS ${folder})
endfunction()

function(_talvor_floor_files floor var)
  file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${floor}/*.cpp ${PROJECT_SOURCE_DIR}/src/${floor}/*.h
       ${PROJECT_SOURCE_DIR}/src/${floor}/*.inc)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# The floors below this one that it builds on, as its table entry says.
function(_talvor_builds_on floor var)
  get_property(declared GLOBAL PROPERTY TALVOR_DECLARED_${floor})
  if(NOT declared)
    message(FATAL_ERROR "floor ${floor} has no talvor_floor_builds_on(${floor} ...) in CMakeLists.txt: "
                        "every floor names the floors below it that it builds on")
  endif()
  get_property(below GLOBAL PROPERTY TALVOR_BUILDS_ON_${floor})
  set(${var} ${below} PARENT_SCOPE)
endfunction()

# One static library per floor below the window layer, talvor_<floor>,
# linking the floors it builds on.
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
    _talvor_builds_on(${floor} below)
    list(TRANSFORM below PREPEND talvor_)
    if(below)
      target_link_libraries(talvor_${floor} PUBLIC ${below})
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

# The includes of one file (named NAME in the messages, in FLOOR or test
# folder WHERE) against the floors it may include. LOCAL: the file is a
# test, whose headers beside it need no floor folder.
function(_talvor_check_includes path name where allowed local)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
  list(GET floors -1 window_layer)
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    if(line MATCHES "<final/" AND NOT where STREQUAL window_layer)
      message(FATAL_ERROR "${name} (${where}) includes the widget library: ${line}; only the window layer, "
                          "${window_layer}/, may: every other floor and every test builds and runs without it")
    endif()
    if(line MATCHES "\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      set(quoted TRUE)
    elseif(line MATCHES "<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      set(quoted FALSE)
    else()
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" top ${header})
    if(header STREQUAL top)
      # A header without a folder: the system's, or one beside a test.
      if(quoted AND NOT local)
        message(FATAL_ERROR "${name} includes \"${header}\": name a header by its path from src/ "
                            "(floor/file.h)")
      endif()
      continue()
    endif()
    if(top STREQUAL "support" AND local)
      continue()
    endif()
    if(NOT top IN_LIST floors)
      if(quoted AND NOT local)
        message(FATAL_ERROR "${name} includes \"${header}\": name a header by its path from src/ "
                            "(floor/file.h)")
      endif()
      continue()  # a system header (<sys/stat.h>, <gtest/gtest.h>)
    endif()
    if(NOT top IN_LIST allowed)
      if(quoted)
        set(written "\"${header}\"")
      else()
        set(written "<${header}>")
      endif()
      list(FIND floors ${top} top_at)
      list(FIND floors ${where} where_at)
      list(JOIN allowed " " allowed_text)
      if(where_at EQUAL -1)
        set(what "tests/${where}/ may include ${allowed_text} (its talvor_tests_build_on in CMakeLists.txt)")
      else()
        list(REMOVE_ITEM allowed ${where})
        list(JOIN allowed " " below_text)
        if(top_at GREATER where_at)
          set(what "${top} is above ${where}, and a floor never builds on one above it")
        else()
          set(what "${where} does not build on ${top}")
        endif()
        string(APPEND what ". ${where} builds on: ${below_text} (the talvor_floor_builds_on table in "
                           "CMakeLists.txt). A file includes its own floor and those it builds on, so that "
                           "each floor's library links only what it builds on")
        if(NOT local)
          string(APPEND what ". Move what both floors need down to a floor they share")
        endif()
      endif()
      message(FATAL_ERROR "${name} (${where}) may not include ${written} of floor ${top}: ${what}.")
    endif()
  endforeach()
endfunction()

function(talvor_check_floors)
  get_property(floors GLOBAL PROPERTY TALVOR_FLOORS)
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
    _talvor_builds_on(${floor} allowed)
    list(APPEND allowed ${floor})
    _talvor_floor_files(${floor} files)
    foreach(f IN LISTS files)
      list(APPEND all_files ${PROJECT_SOURCE_DIR}/src/${f})
      _talvor_check_includes(${PROJECT_SOURCE_DIR}/src/${f} src/${f} ${floor} "${allowed}" FALSE)
    endforeach()
  endforeach()
  # The tests: each folder against the floor it tests, or its own entry.
  get_property(test_folders GLOBAL PROPERTY TALVOR_TEST_FOLDERS)
  file(GLOB_RECURSE tests RELATIVE ${PROJECT_SOURCE_DIR}/tests CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
  foreach(f IN LISTS tests)
    string(REGEX MATCH "^[^/]+" folder ${f})
    if(folder STREQUAL f)
      message(FATAL_ERROR "tests/${f} is in no folder: tests live in tests/<floor>/ or a folder declared "
                          "with talvor_tests_build_on in CMakeLists.txt")
    endif()
    get_property(allowed GLOBAL PROPERTY TALVOR_TESTS_BUILD_ON_${folder})
    if(folder IN_LIST floors)
      _talvor_builds_on(${folder} below)
      list(APPEND allowed ${folder} ${below})
    elseif(NOT folder IN_LIST test_folders)
      message(FATAL_ERROR "tests/${f}: tests/${folder}/ tests no floor and has no "
                          "talvor_tests_build_on(${folder} ...) in CMakeLists.txt to say what it may include")
    endif()
    list(APPEND all_files ${PROJECT_SOURCE_DIR}/tests/${f})
    _talvor_check_includes(${PROJECT_SOURCE_DIR}/tests/${f} tests/${f} ${folder} "${allowed}" TRUE)
  endforeach()
  # Editing a file re-runs the check.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${all_files})
endfunction()
