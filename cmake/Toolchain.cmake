# The compiler's settings, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game looks for its media here, seen from bin/.
set(VARNEL_MEDIA_DIR ${PROJECT_BINARY_DIR}/MediaDemo/Win32)

# GCC 12 raises the last two for correct uses of std::string and std::optional.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_compile_options(-fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

set(VARNEL_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")
if(VARNEL_SANITIZERS)
    add_compile_options(-fsanitize=${VARNEL_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${VARNEL_SANITIZERS})
    # Under the thread sanitizer GCC 12 sees a vector that grows as writing past its end.
    if(VARNEL_SANITIZERS MATCHES thread)
        add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
