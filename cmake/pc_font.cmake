# RIP pictures use the PC's 8x8 font: rendered from Debian's fonts-pc at
# build time into a glyph table, so that the program needs no font file.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_file(TALVOR_CGA_FONT Px_IBM_CGA.ttf PATHS /usr/share/fonts/pc /usr/share/fonts/truetype/pc NO_DEFAULT_PATH)
if(NOT TALVOR_CGA_FONT)
  message(FATAL_ERROR "Px_IBM_CGA.ttf (the IBM 8x8 font) was not found: install Debian's fonts-pc "
                      "package (scripts/deps.sh does), or pass -DTALVOR_CGA_FONT=/path/to/Px_IBM_CGA.ttf")
endif()
add_executable(make_font_table ${PROJECT_SOURCE_DIR}/tools/make_font_table.cpp)
target_include_directories(make_font_table PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(make_font_table PRIVATE PkgConfig::FREETYPE)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/generated/rip/cga_font.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/rip
  COMMAND make_font_table ${TALVOR_CGA_FONT} ${PROJECT_BINARY_DIR}/generated/rip/cga_font.inc
  DEPENDS make_font_table ${TALVOR_CGA_FONT}
  COMMENT "Rendering the 8x8 PC font from ${TALVOR_CGA_FONT}")

# Text screens (ANSI and plain display files) use the VGA's 8x16 font, from
# the same package.
find_file(TALVOR_VGA_FONT Px_IBM_VGA8.ttf PATHS /usr/share/fonts/pc /usr/share/fonts/truetype/pc NO_DEFAULT_PATH)
if(NOT TALVOR_VGA_FONT)
  message(FATAL_ERROR "Px_IBM_VGA8.ttf (the IBM 8x16 font) was not found: install Debian's fonts-pc "
                      "package (scripts/deps.sh does), or pass -DTALVOR_VGA_FONT=/path/to/Px_IBM_VGA8.ttf")
endif()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/generated/rip/vga_font.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/rip
  COMMAND make_font_table ${TALVOR_VGA_FONT} ${PROJECT_BINARY_DIR}/generated/rip/vga_font.inc 16
  DEPENDS make_font_table ${TALVOR_VGA_FONT}
  COMMENT "Rendering the 8x16 PC font from ${TALVOR_VGA_FONT}")
