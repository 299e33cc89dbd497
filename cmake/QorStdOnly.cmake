# The core, the command line and the application's non-visual rules use only the standard library. They
# never get Qt's include paths, but a Qt header named by a path of its own (<qt6/QtCore/QString>) would
# still compile, so every build checks their files for Qt includes and fails on the first one it finds.

# QOR_WIDGET_FILES_REGEX (top-level CMakeLists.txt) names the Qt controls that share qor/controls with them.

file(GLOB_RECURSE qor_std_only_candidates CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/qor/*.h" "${PROJECT_SOURCE_DIR}/qor/*.cpp"
    "${PROJECT_SOURCE_DIR}/cli/*.h" "${PROJECT_SOURCE_DIR}/cli/*.cpp"
    "${PROJECT_SOURCE_DIR}/app/General.Preferences*.h" "${PROJECT_SOURCE_DIR}/app/General.Preferences*.cpp"
    "${PROJECT_SOURCE_DIR}/app/General.Components*.h" "${PROJECT_SOURCE_DIR}/app/General.Components*.cpp"
    "${PROJECT_SOURCE_DIR}/app/General.DS.*" "${PROJECT_SOURCE_DIR}/app/General.Locations.*"
    "${PROJECT_SOURCE_DIR}/app/General.HelpTopics.*" "${PROJECT_SOURCE_DIR}/app/General.CommandLine.*"
    "${PROJECT_SOURCE_DIR}/app/General.Conversions.*" "${PROJECT_SOURCE_DIR}/app/General.UpdateRules.*"
    "${PROJECT_SOURCE_DIR}/app/General.Recents.*")
set(qor_std_only_files "")
foreach(file IN LISTS qor_std_only_candidates)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${file}")
    if(NOT rel MATCHES "${QOR_WIDGET_FILES_REGEX}")
        list(APPEND qor_std_only_files "${file}")
    endif()
endforeach()

set(qor_std_only_list "${PROJECT_BINARY_DIR}/std_only_files.txt")
file(WRITE "${qor_std_only_list}" "${qor_std_only_files}")
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/std_only.stamp"
    COMMAND "${CMAKE_COMMAND}" -DLIST=${qor_std_only_list} -P "${PROJECT_SOURCE_DIR}/cmake/QorStdOnlyCheck.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/std_only.stamp"
    DEPENDS ${qor_std_only_files} "${PROJECT_SOURCE_DIR}/cmake/QorStdOnlyCheck.cmake"
    COMMENT "Checking that the core, the command line and the preferences rules include no Qt header"
    VERBATIM)
add_custom_target(qor_std_only_check ALL DEPENDS "${PROJECT_BINARY_DIR}/std_only.stamp")
add_dependencies(qor_core qor_std_only_check)
