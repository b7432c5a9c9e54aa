# cmake -DBUILD=DIR -DSTAGE=DIR -P install_tree.cmake: the build's install
# tree under STAGE, with nothing left from an earlier one.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
