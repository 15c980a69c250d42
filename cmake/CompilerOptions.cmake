# Options every target shares, and the leaner ones of the program itself.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(NAME_SEARCH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Warnings are errors in the presets (CMAKE_COMPILE_WARNING_AS_ERROR), not
# here, so that a newer compiler's new warnings do not break a user's build.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
if(NAME_SEARCH_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(project_options INTERFACE ${sanitizers})
    target_link_options(project_options INTERFACE ${sanitizers})
endif()

# The program needs neither exceptions nor run-time type information, and
# on Linux links no library it does not call into: it starts as fast as a
# C program.
add_library(lean_options INTERFACE)
target_link_libraries(lean_options INTERFACE project_options)
target_compile_options(lean_options INTERFACE -fno-exceptions)
# The sanitizers' check of virtual calls needs the type information.
if(NOT NAME_SEARCH_SANITIZE)
    target_compile_options(lean_options INTERFACE -fno-rtti)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(lean_options INTERFACE LINKER:--as-needed)
endif()
