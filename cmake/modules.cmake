add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
include_directories(${CMAKE_SOURCE_DIR}/src)

set(KELMAR_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Builds `headers` once, for other targets to reuse.
function(kelmar_precompiled name)
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
kelmar_precompiled(precompiled ${KELMAR_COMMON_HEADERS})

# kelmar_module(NAME FOLDERS folder... [USES target...] [WRAPS library...])
# A static library of every source file under the folders. What it wraps stays private to it.
function(kelmar_module name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${name} PUBLIC lib::fmt ${ARG_USES} PRIVATE ${ARG_WRAPS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
