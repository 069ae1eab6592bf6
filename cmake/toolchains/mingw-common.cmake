# What the two Windows cross-builds share. Not a toolchain file by itself.
get_filename_component(mingw_repository "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(mingw_triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)

# Only the posix flavour of the compilers has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_C_FLAGS_INIT "${mingw_architecture_flags}")
set(CMAKE_CXX_FLAGS_INIT "${mingw_architecture_flags} ${mingw_architecture_cxx_flags}")

# Whatever we link may import Windows' own libraries only.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-static")
endforeach()
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_FIND_ROOT_PATH "${mingw_repository}/.deps/windows-${mingw_architecture}" /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
foreach(kind LIBRARY INCLUDE PACKAGE)
    set(CMAKE_FIND_ROOT_PATH_MODE_${kind} ONLY)
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR "${mingw_repository}/scripts/wine.sh" ${mingw_architecture})
