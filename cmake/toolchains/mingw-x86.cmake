# Cross-builds for 32-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw_architecture x86)
# SSE arithmetic rounds as the 64-bit builds do, and needs a stack alignment that hosts don't promise.
set(mingw_architecture_flags "-msse2 -mfpmath=sse -mstackrealign")
# GCC takes the heap to align to 16 bytes, as SSE types need. On 32-bit Windows it aligns to 8.
set(mingw_architecture_cxx_flags "-faligned-new=8")
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")
