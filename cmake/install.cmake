# What `cmake --install` (and the Debian package, debian/) puts where, by
# GNUInstallDirs: the program, its manual page (gzipped), and in the
# documentation folder the copyright file and NEWS.
include(GNUInstallDirs)

install(TARGETS talvor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# gzip -n: no name or time stamp inside, so a rebuild gives the same bytes.
find_program(TALVOR_GZIP gzip REQUIRED)
function(talvor_gzipped source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TALVOR_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
endfunction()

set(talvor_doc ${PROJECT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${talvor_doc})
talvor_gzipped(${PROJECT_BINARY_DIR}/talvor.1 ${talvor_doc}/talvor.1.gz)
talvor_gzipped(${PROJECT_SOURCE_DIR}/NEWS ${talvor_doc}/NEWS.gz)

# NEWS starts with the release and its date ("Talvor 1.3.0, 2027-01-03"):
# a release without its entry is stopped here.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS news_head LIMIT_COUNT 1)
if(NOT news_head MATCHES "^Talvor ([0-9.]+), ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "NEWS must start with \"Talvor VERSION, YYYY-MM-DD\", not \"${news_head}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS starts with release ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

# The copyright file: the program's MIT licence, the fonts' licences and,
# linked in, FINAL CUT's LGPL; its Source field is the home page, if given.
set(TALVOR_HOMEPAGE "" CACHE STRING "The project's home page, for the copyright file (debian/rules passes Homepage)")
include(${CMAKE_CURRENT_LIST_DIR}/copyright.cmake)
talvor_write_copyright(${talvor_doc}/copyright)

add_custom_target(talvor_doc ALL DEPENDS ${talvor_doc}/talvor.1.gz ${talvor_doc}/NEWS.gz)
install(FILES ${talvor_doc}/talvor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${talvor_doc}/copyright ${talvor_doc}/NEWS.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(${CMAKE_CURRENT_LIST_DIR}/install_extras.cmake)
