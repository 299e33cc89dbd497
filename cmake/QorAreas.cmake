# The core library is split into areas (object libraries) so that each area's tests link only what they
# need; qor_core gathers every area into the one static library that the programs link.
set(QOR_AREAS "" CACHE INTERNAL "")

# The core's folders: the one include path of every area, of qor_core and of what links qor_core. Nothing
# of the application, the command line or Qt is on it, so core code cannot include them.
set(QOR_CORE_FOLDERS classes resources math formatters conversion conversion/names calculator store uictrls tools)
add_library(qor_core_headers INTERFACE)
foreach(folder IN LISTS QOR_CORE_FOLDERS)
    target_include_directories(qor_core_headers INTERFACE "${PROJECT_SOURCE_DIR}/qor/${folder}")
endforeach()
target_link_libraries(qor_core_headers INTERFACE qor_options)

# qor_area(NAME FOLDERS folder... [DEPS area...]): the sources in the named folders below qor/ (and their
# subfolders); a folder belongs to one area.
function(qor_area name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
    set(sources "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/qor/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    add_library(qor_${name} OBJECT ${sources})
    target_link_libraries(qor_${name} PUBLIC qor_core_headers)
    set_property(TARGET qor_${name} PROPERTY QOR_DEPS "${ARG_DEPS}")
    set(QOR_AREAS "${QOR_AREAS};${name}" CACHE INTERNAL "")
endfunction()

# Links TARGET with the objects of the named areas and of every area they build on.
function(qor_link_areas target)
    set(pending ${ARGN})
    set(done "")
    while(pending)
        list(POP_FRONT pending area)
        if(area IN_LIST done)
            continue()
        endif()
        list(APPEND done ${area})
        get_property(deps TARGET qor_${area} PROPERTY QOR_DEPS)
        list(APPEND pending ${deps})
    endwhile()
    foreach(area IN LISTS done)
        target_link_libraries(${target} PRIVATE qor_${area})
    endforeach()
endfunction()
