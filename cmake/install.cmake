# What `cmake --install` (and the package) puts where, by GNUInstallDirs:
# the program, its manual page (gzipped), and in the documentation folder
# the copyright file, NEWS and the changelog a Debian package carries.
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

# The changelog of the package: the release and its date from the first
# line of NEWS ("Talvor 1.2.0, 2026-12-25"), pointing to NEWS for the rest.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS news_head LIMIT_COUNT 1)
if(NOT news_head MATCHES "^Talvor ([0-9.]+), ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "NEWS must start with \"Talvor VERSION, YYYY-MM-DD\", not \"${news_head}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS starts with release ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(TALVOR_RELEASE_DATE ${CMAKE_MATCH_2})
set(TALVOR_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>" CACHE STRING
    "Name <address> of who builds the package (default: DEBFULLNAME and DEBEMAIL)")
if(TALVOR_PACKAGE_MAINTAINER MATCHES "^ *<>$")
  set(TALVOR_PACKAGE_MAINTAINER "Talvor developers <talvor@example.org>" CACHE STRING "" FORCE)
endif()
execute_process(COMMAND date -u -d "${TALVOR_RELEASE_DATE} 12:00" -R OUTPUT_VARIABLE talvor_changelog_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${talvor_doc}/changelog
     "talvor (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}: the changes are in NEWS.gz next to this file.\n\n"
     " -- ${TALVOR_PACKAGE_MAINTAINER}  ${talvor_changelog_date}\n")
talvor_gzipped(${talvor_doc}/changelog ${talvor_doc}/changelog.gz)

# The copyright file: the program's MIT licence and the glyph table's
# CC BY-SA 4.0, whose text comes from the copyright file of fonts-pc.
include(${CMAKE_CURRENT_LIST_DIR}/copyright.cmake)
talvor_write_copyright(${talvor_doc}/copyright)

add_custom_target(talvor_doc ALL DEPENDS ${talvor_doc}/talvor.1.gz ${talvor_doc}/NEWS.gz ${talvor_doc}/changelog.gz)
install(FILES ${talvor_doc}/talvor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${talvor_doc}/copyright ${talvor_doc}/NEWS.gz ${talvor_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(${CMAKE_CURRENT_LIST_DIR}/install_extras.cmake)
