# What a sysop finds installed beside the program (included at the end of
# install.cmake, whose talvor_gzipped and talvor_doc it uses):
#   man5/talvor.5.gz                       the converted files and ripcfg.cfg
#   bash-completion/completions/talvor     made from the program's own tables
#   doc/talvor/examples/                   the demo system, a crontab line, a
#                                          systemd service and timer
set(talvor_extras ${PROJECT_BINARY_DIR}/extras)
file(MAKE_DIRECTORY ${talvor_extras})

configure_file(${PROJECT_SOURCE_DIR}/doc/talvor.5.in ${PROJECT_BINARY_DIR}/talvor.5 @ONLY)
talvor_gzipped(${PROJECT_BINARY_DIR}/talvor.5 ${talvor_doc}/talvor.5.gz)
install(FILES ${talvor_doc}/talvor.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)

# The completion: its words come from the tables the command line runs on,
# so it offers what the program takes without a second copy of them.
add_executable(make_completion ${PROJECT_SOURCE_DIR}/tools/make_completion.cpp)
target_link_libraries(make_completion PRIVATE talvor_cli)
set(TALVOR_COMPLETION ${talvor_extras}/completion/talvor)
add_custom_command(OUTPUT ${TALVOR_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${talvor_extras}/completion
  COMMAND make_completion ${PROJECT_SOURCE_DIR}/dist/completion/talvor.bash.in ${TALVOR_COMPLETION}
  DEPENDS make_completion ${PROJECT_SOURCE_DIR}/dist/completion/talvor.bash.in
  COMMENT "Making the bash completion from the command line's tables")
# bash-completion's own folder under the prefix where its pkg-config file
# names one there, else the one it looks in by default.
set(talvor_completions_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --define-variable=prefix=${CMAKE_INSTALL_PREFIX}
                          --variable=completionsdir bash-completion
                  OUTPUT_VARIABLE completionsdir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(FIND "${completionsdir}" "${CMAKE_INSTALL_PREFIX}/" at)
  if(at EQUAL 0)
    file(RELATIVE_PATH talvor_completions_dir ${CMAKE_INSTALL_PREFIX} ${completionsdir})
  endif()
endif()
install(FILES ${TALVOR_COMPLETION} DESTINATION ${talvor_completions_dir})

# The examples. The demo system is what scripts/make-demo.sh writes (CR LF
# and NUL bytes as PCBoard has them), made afresh at each build of it.
set(talvor_examples ${talvor_extras}/examples)
add_custom_command(OUTPUT ${talvor_extras}/demo-board.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${talvor_examples}/demo-board
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-demo.sh ${talvor_examples}/demo-board
  COMMAND ${CMAKE_COMMAND} -E touch ${talvor_extras}/demo-board.stamp
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-demo.sh
  COMMENT "Writing the demo PCBoard system of the examples")

# The board job is written once, as the crontab line of the manual page's
# EXAMPLES: the crontab file holds that line, the service runs its commands
# in its folder and the timer starts it at its time.
file(STRINGS ${PROJECT_BINARY_DIR}/talvor.1 talvor_job REGEX "^[0-9]+ [0-9]+ \\* \\* \\* cd ")
string(REPLACE "\\-" "-" talvor_job "${talvor_job}")
list(LENGTH talvor_job lines)
string(FIND "${talvor_job}" "\\" escape)
if(lines EQUAL 1 AND escape EQUAL -1)
  string(REGEX MATCH "^([0-9]+) ([0-9]+) \\* \\* \\* cd ([^ ]+) && (.+)$" talvor_job_parts "${talvor_job}")
endif()
if(NOT talvor_job_parts)
  message(FATAL_ERROR "talvor.1 needs one crontab line \"M H * * * cd FOLDER && COMMAND && ...\" in EXAMPLES "
                      "(a daily job, no roff escape but \\-), not \"${talvor_job}\"")
endif()
set(TALVOR_JOB_CRONTAB "${talvor_job}")
set(TALVOR_JOB_MINUTE ${CMAKE_MATCH_1})
set(TALVOR_JOB_HOUR ${CMAKE_MATCH_2})
set(TALVOR_JOB_FOLDER ${CMAKE_MATCH_3})
set(job_commands ${CMAKE_MATCH_4})
foreach(field TALVOR_JOB_MINUTE TALVOR_JOB_HOUR)
  if(${field} LESS 10)
    set(${field} "0${${field}}")
  endif()
endforeach()
string(REPLACE " && " ";" job_commands "${job_commands}")
set(TALVOR_JOB_EXEC "")
foreach(command IN LISTS job_commands)
  string(APPEND TALVOR_JOB_EXEC "ExecStart=${command}\n")
endforeach()
string(STRIP "${TALVOR_JOB_EXEC}" TALVOR_JOB_EXEC)
foreach(name crontab talvor-menus.service talvor-menus.timer)
  configure_file(${PROJECT_SOURCE_DIR}/dist/examples/${name}.in ${talvor_examples}/${name} @ONLY)
endforeach()
if(NOT CMAKE_INSTALL_FULL_DOCDIR STREQUAL "${CMAKE_INSTALL_PREFIX}/share/doc/${PROJECT_NAME}")
  message(WARNING "talvor.1 names the examples in ${CMAKE_INSTALL_PREFIX}/share/doc/${PROJECT_NAME}/examples; "
                  "they are installed in ${CMAKE_INSTALL_FULL_DOCDIR}/examples")
endif()

add_custom_target(talvor_extras ALL
  DEPENDS ${talvor_doc}/talvor.5.gz ${TALVOR_COMPLETION} ${talvor_extras}/demo-board.stamp)
install(FILES ${talvor_examples}/crontab ${talvor_examples}/talvor-menus.service ${talvor_examples}/talvor-menus.timer
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(DIRECTORY ${talvor_examples}/demo-board DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
