# SPDX-License-Identifier: MIT
# Every binary of the project is built the way Debian builds its own: the flags of
# dpkg-buildflags with every hardening feature, and the stack-clash and control-flow
# protection Debian's next release adds, each compiler and architecture taking what
# applies to it.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fstack-protector-strong -fstack-clash-protection
                    -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    add_compile_options(-mbranch-protection=standard)
endif()
# glibc's checked string and memory functions need optimisation; AddressSanitizer
# checks the same calls itself and clashes with them. A level the builder's flags
# give already (dpkg-buildflags', in a package build) is theirs to choose.
if(NOT FENDO2_SANITIZE AND NOT FENDO2_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Reproducible: no date or time of the build, and the source and build folders
# named relative to themselves wherever the compiler records a path. The build
# folder's mapping comes last, as it may lie in the source folder and the last
# matching one wins.
add_compile_options(-Wdate-time -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
