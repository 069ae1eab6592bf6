# Cross-builds for 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_architecture x64)
set(mingw_architecture_flags "")
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")
