# Checks that a Windows executable is a 32-bit x86 console program that
# imports no DLL beyond those every Windows install has.
# Usage: cmake -D OBJDUMP=... -D EXECUTABLE=... -P check_windows_executable.cmake

cmake_minimum_required(VERSION 3.25)

set(windows_dlls kernel32.dll msvcrt.dll ntdll.dll advapi32.dll user32.dll)

execute_process(COMMAND "${OBJDUMP}" -p "${EXECUTABLE}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()
if(NOT headers MATCHES "file format pei-i386")
    message(FATAL_ERROR "not a PE32 executable for i386")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+00000003")
    message(FATAL_ERROR "not a console program")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
set(dlls "")
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST windows_dlls)
        message(FATAL_ERROR "imports ${dll}, which Windows does not come with")
    endif()
    list(APPEND dlls "${dll}")
endforeach()
list(JOIN dlls ", " dlls)
message(STATUS "a PE32 console program for i386 that imports ${dlls}")
