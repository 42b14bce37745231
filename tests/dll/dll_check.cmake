# cmake -DOBJDUMP=... -DDLL=... -P dll_check.cmake
# Fails unless the DLL exports exactly the fourteen functions by their plain names and imports
# from system DLLs alone (no MinGW runtime DLL beside it).
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()

set(expected
  VQ_Device_Close VQ_Device_UI_init VQ_LVGL_Flush VQ_LVGL_SendMouseEvent VQ_LVGL_deinit
  VQ_LVGL_init VQ_LVGL_proccess VQ_ReadMultipleHoldingRegs VQ_ReadMultipleInputRegs
  VQ_ReadSingleInputReg VQ_SetDateTimeOffset VQ_WriteMultipleHoldingRegs
  VQ_WriteSingleHoldingReg VQ_WriteSingleInputReg)

# Export names: the lines of the name pointer table, "[   n] name".
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  message(FATAL_ERROR "no export name table in ${DLL}")
endif()
string(SUBSTRING "${dump}" ${at} -1 names_part)
string(REGEX MATCHALL "\n[ \t]+\\[[ 0-9]+\\] [^\n]*" lines "${names_part}")
set(exports)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n[ \t]+\\[[ 0-9]+\\] " "" name "${line}")
  string(STRIP "${name}" name)
  list(APPEND exports "${name}")
endforeach()
list(SORT exports)
list(SORT expected)
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "exports: ${exports}\nexpected: ${expected}")
endif()

# Imports: every DLL named must be one that Windows itself provides.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no import table in ${DLL}")
endif()
foreach(entry IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" lower)
  if(NOT lower MATCHES "^(kernel32|msvcrt|user32|advapi32|ntdll|ws2_32|ucrtbase|api-ms-win-[a-z0-9-]+)\\.dll$")
    message(FATAL_ERROR "${DLL} imports ${dll}, which is not a system DLL")
  endif()
endforeach()
message(STATUS "exports: ${exports}")
