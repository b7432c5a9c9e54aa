# The build's copy of FINAL CUT's static archive, for linking the library
# into the program (a start without ld.so loading and relocating
# libfinal.so): run with cmake -P at build time,
#   -DARCHIVE=libfinal.a -DOUTPUT=copy.a -DSYMBOLS=sym,sym -DWORK=dir
#   -DAR=ar -DNM=nm -DOBJCOPY=objcopy -DOBJDUMP=objdump
# For each replaced function (SYMBOLS, mangled) the member that defines it
# gets two changes: the library's definition turns weak, so that the
# program's own takes its place at every call, the library's calls inside
# that member included (they name the symbol, see the check below); and
# the same code gets a second, global name, talvor_library_SYMBOL, by
# which a replacement calls the library's definition behind it.
cmake_minimum_required(VERSION 3.25)
foreach(var ARCHIVE OUTPUT WORK AR NM OBJCOPY OBJDUMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "finalcut_archive.cmake: ${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    message(FATAL_ERROR "finalcut_archive.cmake: ${line}: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" SYMBOLS "${SYMBOLS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${ARCHIVE} ${WORK}/copy.a)
run(${AR} t copy.a)
string(REPLACE "\n" ";" members "${out}")
list(FILTER members EXCLUDE REGEX "^$")
list(LENGTH members count)
list(REMOVE_DUPLICATES members)
list(LENGTH members unique)
if(NOT count EQUAL unique)
  message(FATAL_ERROR "finalcut_archive.cmake: ${ARCHIVE} holds two members of one name")
endif()
run(${NM} -A --defined-only copy.a)
set(defined "${out}")

foreach(symbol IN LISTS SYMBOLS)
  # The member that defines symbol ("copy.a:fkeyboard.o:0000000000000ef0 T
  # _ZN..."), and the section and offset of the definition there.
  set(found "")
  if(defined MATCHES "copy\\.a:([^:\n]+):[0-9a-f]+ T ${symbol}\n")
    set(found ${CMAKE_MATCH_1})
    run(${AR} x copy.a ${found})
    run(${OBJDUMP} -t ${found})
    # "0000000000000ef0 g     F .text	000000000000043c _ZN..."
    if(out MATCHES "\n([0-9a-f]+) g     F ([^\t ]+)\t[0-9a-f]+ ${symbol}\n")
      set(value ${CMAKE_MATCH_1})
      set(section ${CMAKE_MATCH_2})
    else()
      set(found "")
    endif()
  endif()
  if(found STREQUAL "")
    message(FATAL_ERROR "finalcut_archive.cmake: no member of ${ARCHIVE} defines ${symbol}")
  endif()
  # A call inside the member that does not go through the symbol would miss
  # the replacement: one to a clone or local alias of the function, or one
  # the assembler bound to its address (no relocation on the line after),
  # a tail call's jump among them.
  run(${OBJDUMP} -t ${found})
  string(REPLACE "." "\\." escaped "${symbol}")
  if(out MATCHES " ${escaped}\\.(localalias|isra|constprop|part)")
    message(FATAL_ERROR "finalcut_archive.cmake: ${found} has a copy of ${symbol} that its callers may call")
  endif()
  run(${OBJDUMP} -dr ${found})
  string(REGEX MATCHALL "(call|jmp) +[0-9a-f]+ <${escaped}>\n[^\n]*" calls "${out}")
  foreach(call IN LISTS calls)
    if(NOT call MATCHES "R_X86_64")
      message(FATAL_ERROR "finalcut_archive.cmake: ${found} calls ${symbol} past its symbol")
    endif()
  endforeach()
  run(${OBJCOPY} --weaken-symbol=${symbol} --add-symbol talvor_library_${symbol}=${section}:0x${value},global,function
      ${found})
  run(${AR} r copy.a ${found})
  file(REMOVE ${WORK}/${found})
endforeach()
run(${AR} s copy.a)
file(COPY_FILE ${WORK}/copy.a ${OUTPUT} ONLY_IF_DIFFERENT)
