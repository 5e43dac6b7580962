if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Rollcall needs clang 19 or newer: g++ 12 silently miscompiles its coroutines. Run ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
# Power and damage must round the same way on every machine, hence no fused multiply-add.
add_compile_options(-ffp-contract=off -fwrapv -Wall -Wextra -Werror -Wno-unused-parameter
    -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# With segments that share a page, mold 1.10 now and then writes a program that the loader refuses.
add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
include_directories(src .)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
