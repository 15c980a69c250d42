# How the tests start what the build made: directly on the host; under
# Wine, in a prefix of the build's own, for a Windows target.
set(NAME_SEARCH_RUNNER "")
if(CMAKE_CROSSCOMPILING AND WIN32)
    find_program(WINE_PROGRAM wine REQUIRED)
    find_program(WINEBOOT_PROGRAM wineboot REQUIRED)
    find_program(WINESERVER_PROGRAM wineserver REQUIRED)
    find_program(FLOCK_PROGRAM flock REQUIRED)
    set(NAME_SEARCH_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
    configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${CMAKE_BINARY_DIR}/wine-run" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    set(NAME_SEARCH_RUNNER "${CMAKE_BINARY_DIR}/wine-run")
    set(CMAKE_CROSSCOMPILING_EMULATOR "${NAME_SEARCH_RUNNER}")
endif()
