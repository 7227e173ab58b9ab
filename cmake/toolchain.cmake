set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers that leave fields at their defaults are how tables are written here.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -pthread)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside its own standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()

if(KELMAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KELMAR_FUZZ)
    # Everything reports its branches to the fuzzer; only the programs of tests/fuzz link its driver. With the fuzzer's
    # counters, clang 14 cannot emit the function-type checks of some files ("a difference across sections").
    # clang also counts a capture as unused when only some instantiations of a template use it.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function -Wno-unused-lambda-capture)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache see through the precompiled header and serve several checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
