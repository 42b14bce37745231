# cmake -DBUILD_DIR=... -DWORK=... -DCONSUMER=... -DC_COMPILER=... -DFLAGS=... -DPKG_CONFIG=...
#       -P install_consumer_check.cmake
# Installs the build tree into WORK/prefix, then builds the consumer project against the installed
# CMake package and, with pkg-config, the consumer source alone; runs both.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

separate_arguments(flags UNIX_COMMAND "${FLAGS}")
run("consumer configure" ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/consumer -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}")
run("consumer build" ${CMAKE_COMMAND} --build ${WORK}/consumer)
run("consumer run" ${WORK}/consumer/roomctl_consumer)
if(NOT last_output MATCHES "roomctl consumer ok")
  message(FATAL_ERROR "consumer printed: ${last_output}")
endif()

file(GLOB_RECURSE pc_files ${prefix}/*/roomctl.pc)
list(LENGTH pc_files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one installed roomctl.pc, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run("pkg-config" ${PKG_CONFIG} --cflags --libs roomctl)
string(STRIP "${last_output}" pc_flags)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
run("pkg-config libdir" ${PKG_CONFIG} --variable=libdir roomctl)
string(STRIP "${last_output}" libdir)
run("pkg-config build" ${C_COMPILER} ${flags} ${CONSUMER}/consumer.c ${pc_flags} -Wl,-rpath,${libdir}
    -o ${WORK}/consumer_pc)
run("pkg-config consumer run" ${WORK}/consumer_pc)
if(NOT last_output MATCHES "roomctl consumer ok")
  message(FATAL_ERROR "consumer printed: ${last_output}")
endif()
