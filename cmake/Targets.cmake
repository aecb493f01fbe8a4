# How a folder becomes a target.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The standard and GLM headers that nearly every file reads are compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <atomic> <cmath> <functional> <list> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <glm/common.hpp> <glm/geometric.hpp> <glm/mat3x3.hpp> <glm/mat4x4.hpp>)

# Gives a target every source file below a folder.
function(varnel_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Links Debian's libraries by their pkg-config names. Their own compiler flags are left out, so that the
# precompiled headers fit every target.
function(varnel_use_packages target scope)
    pkg_check_modules(${target}_packages REQUIRED QUIET ${ARGN})
    target_include_directories(${target} SYSTEM ${scope} ${${target}_packages_INCLUDE_DIRS})
    target_link_libraries(${target} ${scope} ${${target}_packages_LINK_LIBRARIES})
endfunction()
