# Run by cpack after it has written the Debian package (CPACK_POST_BUILD_SCRIPTS):
# adds "Built-Using: CPACK_TALVOR_BUILT_USING" to the control file of each
# package in CPACK_PACKAGE_FILES and packs it again with dpkg-deb.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nBuilt-Using: [^\n]*" "" control "${control}")
  # After Depends, where dpkg puts the field itself.
  if(control MATCHES "\nDepends: [^\n]*")
    string(REPLACE "${CMAKE_MATCH_0}" "${CMAKE_MATCH_0}\nBuilt-Using: ${CPACK_TALVOR_BUILT_USING}" control
                   "${control}")
  else()
    string(APPEND control "Built-Using: ${CPACK_TALVOR_BUILT_USING}\n")
  endif()
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${deb} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
