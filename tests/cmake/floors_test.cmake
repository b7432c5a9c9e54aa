# cmake/floors.cmake: the include rule of the floors, on small trees of
# their own, each configured as a project: a tree that keeps the rule
# configures, each way of breaking it stops the configure step with a
# message that names the file and the table.
#   cmake -DSOURCE_DIR=TREE -DWORK=FOLDER -P floors_test.cmake
file(REMOVE_RECURSE ${WORK})

# A project of three floors, low builds on nothing, mid on nothing (it is a
# sibling of low), top on both; tests/support and tests/whole declared.
set(project_text "cmake_minimum_required(VERSION 3.25)\nproject(floors_case LANGUAGES NONE)\n"
    "include(${SOURCE_DIR}/cmake/floors.cmake)\ntalvor_floors(low mid top)\n"
    "talvor_floor_builds_on(low)\ntalvor_floor_builds_on(mid)\ntalvor_floor_builds_on(top low mid)\n"
    "talvor_tests_build_on(support low)\ntalvor_tests_build_on(whole low mid)\ntalvor_check_floors()\n")
string(CONCAT project_text ${project_text})

# Configures a tree of the good files plus FILE holding TEXT; EXPECTED is
# "" for a configure that succeeds, else a part of its message.
function(expect_configure name file text expected)
  set(tree ${WORK}/${name})
  file(WRITE ${tree}/CMakeLists.txt "${project_text}")
  file(WRITE ${tree}/src/low/low.h "#pragma once\n#include <string>\n")
  file(WRITE ${tree}/src/mid/mid.h "#pragma once\n#include \"mid/mid_part.h\"\n")
  file(WRITE ${tree}/src/mid/mid_part.h "#pragma once\n")
  file(WRITE ${tree}/src/top/top.cpp "#include \"low/low.h\"\n#include <mid/mid.h>\n#include <final/final.h>\n")
  file(WRITE ${tree}/tests/low/low_test.cpp "#include \"low/low.h\"\n#include \"support/s.h\"\n#include \"near.h\"\n")
  file(WRITE ${tree}/tests/support/s.h "#pragma once\n#include \"low/low.h\"\n")
  file(WRITE ${tree}/tests/whole/whole_test.cpp "#include \"mid/mid.h\"\n#include \"low/low.h\"\n")
  if(file)
    file(WRITE ${tree}/${file} "${text}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\n]+" " " out "${out}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: the tree keeps the rule, yet configure failed: ${out}")
    endif()
    return()
  endif()
  if(result EQUAL 0)
    message(SEND_ERROR "${name}: configure passed ${file}, which breaks the rule")
    return()
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name}: the message lacks \"${expected}\": ${out}")
  endif()
endfunction()

expect_configure(keeps_the_rule "" "" "")
# Both forms of include, upward and to a floor not built on.
expect_configure(quoted_upward src/low/up.cpp "#include \"top/top.h\"\n"
                 "src/low/up.cpp (low) may not include \"top/top.h\" of floor top: top is above low")
expect_configure(angled_upward src/low/up.cpp "  #  include <mid/mid.h>\n"
                 "src/low/up.cpp (low) may not include <mid/mid.h> of floor mid: mid is above low")
expect_configure(sibling_not_built_on src/mid/side.cpp "#include \"low/low.h\"\n"
                 "mid does not build on low. mid builds on: (the talvor_floor_builds_on table in CMakeLists.txt)")
expect_configure(widget_library_below_top src/mid/w.h "#include <final/fwidget.h>\n"
                 "only the window layer, top/, may")
expect_configure(unnamed_header src/mid/bare.cpp "#include \"mid_part.h\"\n" "name a header by its path from src/")
# The tests: a floor's tests against its table, the other folders against theirs.
expect_configure(test_upward tests/low/up_test.cpp "#include \"mid/mid.h\"\n"
                 "tests/low/up_test.cpp (low) may not include \"mid/mid.h\" of floor mid: mid is above low")
expect_configure(test_angled tests/low/up_test.cpp "#include <top/top.h>\n" "of floor top")
expect_configure(support_beyond_its_entry tests/support/t.h "#include \"mid/mid.h\"\n"
                 "tests/support/ may include low (its talvor_tests_build_on in CMakeLists.txt)")
expect_configure(test_widget_library tests/whole/w_test.cpp "#include <final/final.h>\n" "only the window layer")
expect_configure(undeclared_test_folder tests/other/o_test.cpp "#include \"low/low.h\"\n"
                 "tests/other/ tests no floor and has no talvor_tests_build_on(other ...)")
