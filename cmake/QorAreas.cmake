# The core library is split into areas (object libraries) so that each area's tests link only what they
# need; qor_core gathers every area into the one static library that the programs link.
set(QOR_AREAS "" CACHE INTERNAL "")

# The core's folders: the one include path of every area, of qor_core and of what links qor_core. Nothing
# of the application, the command line or Qt is on it, so core code cannot include them.
add_library(qor_core_headers INTERFACE)
target_include_directories(qor_core_headers INTERFACE
    "${PROJECT_SOURCE_DIR}/qor/classes" "${PROJECT_SOURCE_DIR}/qor/resources" "${PROJECT_SOURCE_DIR}/qor/math"
    "${PROJECT_SOURCE_DIR}/qor/conversion" "${PROJECT_SOURCE_DIR}/qor/formatters"
    "${PROJECT_SOURCE_DIR}/qor/calculator" "${PROJECT_SOURCE_DIR}/qor/controls" "${PROJECT_SOURCE_DIR}/qor/tools")
target_link_libraries(qor_core_headers INTERFACE qor_options)

# qor_area(NAME PATTERN regex [DEPS area...]): the sources below qor/ whose path matches the regex.
function(qor_area name)
    cmake_parse_arguments(ARG "" "PATTERN" "DEPS" ${ARGN})
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/qor/*.cpp")
    set(sources "")
    foreach(src IN LISTS all_sources)
        file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${src}")
        if(rel MATCHES "${ARG_PATTERN}")
            list(APPEND sources "${src}")
        endif()
    endforeach()
    if(sources)
        add_library(qor_${name} OBJECT ${sources})
    else()
        add_library(qor_${name} INTERFACE)
    endif()
    set(scope PUBLIC)
    if(NOT sources)
        set(scope INTERFACE)
    endif()
    target_link_libraries(qor_${name} ${scope} qor_core_headers)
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
