find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts in different folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What all code of the game is built with. Designated initialisers may leave fields at their defaults, and GCC 12
# wrongly reports overlapping copies inside std::string.
add_library(game_options INTERFACE)
target_compile_options(game_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_compile_definitions(game_options INTERFACE _GLIBCXX_ASSERTIONS)
if(ZENTRIX_SANITIZE)
    target_compile_options(game_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    target_link_options(game_options INTERFACE -fsanitize=address,undefined)
endif()

# Every source file below the given folders of the current directory, but for a program's main.
function(zentrix_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(zentrix_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    zentrix_sources(sources ${arg_FOLDERS})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC game_options ${arg_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE game_options ${arg_USES})
    endif()
endfunction()
