# link_include_folder(<folder> <result>)
#
# Gives an include directory that holds only a link to <folder>. The top of the tree is on no include
# path, so "sdk/core/PMString.h" is found only by a target that links the SDK, and an include across the
# layers fails to compile.
function(link_include_folder folder result)
    cmake_path(GET folder FILENAME name)
    set(directory ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${directory})
    file(CREATE_LINK ${folder} ${directory}/${name} SYMBOLIC)
    set(${result} ${directory} PARENT_SCOPE)
endfunction()

# add_plugin(<name> <source>...)
#
# A library that the host can load: it exports GetPlugIn and nothing else. If its folder has an include/,
# clients get those headers, and none of the code, by linking <name>_api.
function(add_plugin name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${name} PRIVATE .)
    target_link_libraries(${name} PRIVATE plugin_support sdk)

    if(NOT WIN32)
        set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin-exports.map)
        target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
        set_property(TARGET ${name} PROPERTY LINK_DEPENDS ${exports})
    endif()

    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include)
        add_library(${name}_api INTERFACE)
        target_include_directories(${name}_api INTERFACE include)
        target_link_libraries(${name}_api INTERFACE sdk)
        target_link_libraries(${name} PRIVATE ${name}_api)
    endif()
endfunction()
