# Text in the RIP stroke fonts 1-10 is drawn with Hershey fonts: turned from
# the .jhf files of Debian's hershey-fonts-data at build time into a glyph
# table, so that the program needs no font file.
set(TALVOR_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH "Folder of the Hershey .jhf fonts")
# RIP font 1 triplex, 2 small, 3 sans serif, 4 gothic, 5 script, 6 simplex,
# 7 triplex script, 8 complex, 9 European, 10 bold: the nearest Hershey font.
set(talvor_hershey_names rowmant rowmans futural gothiceng scripts futuram scriptc rowmand timesi timesrb)
set(talvor_hershey_files)
foreach(name IN LISTS talvor_hershey_names)
  if(NOT EXISTS ${TALVOR_HERSHEY_DIR}/${name}.jhf)
    message(FATAL_ERROR "${TALVOR_HERSHEY_DIR}/${name}.jhf (a Hershey font) was not found: install Debian's "
                        "hershey-fonts-data package (scripts/deps.sh does), or pass -DTALVOR_HERSHEY_DIR=/path")
  endif()
  list(APPEND talvor_hershey_files ${TALVOR_HERSHEY_DIR}/${name}.jhf)
endforeach()
add_executable(make_stroke_fonts ${CMAKE_CURRENT_LIST_DIR}/../tools/make_stroke_fonts.cpp)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/generated/rip/stroke_fonts.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/rip
  COMMAND make_stroke_fonts ${PROJECT_BINARY_DIR}/generated/rip/stroke_fonts.inc ${talvor_hershey_files}
  DEPENDS make_stroke_fonts ${talvor_hershey_files}
  COMMENT "Turning the Hershey fonts into the RIP stroke fonts")
