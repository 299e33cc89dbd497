# The core, the command line and the application's non-visual rules use only the standard library. They
# never get Qt's include paths, but a Qt header named by a path of its own (<qt6/QtCore/QString>) would
# still compile, so every build checks their folders for Qt includes and fails on the first one it finds.
set(qor_std_only_folders qor cli app/rules)
# The reading of the rates file uses expat beside the standard library, but no Qt: its folder is checked
# alike, so the command line may include its header.
list(APPEND qor_std_only_folders rates)
set(qor_std_only_files "")
foreach(folder IN LISTS qor_std_only_folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h" "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND qor_std_only_files ${found})
endforeach()

set(qor_std_only_list "${PROJECT_BINARY_DIR}/std_only_files.txt")
file(WRITE "${qor_std_only_list}" "${qor_std_only_files}")
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/std_only.stamp"
    COMMAND "${CMAKE_COMMAND}" -DLIST=${qor_std_only_list} -P "${PROJECT_SOURCE_DIR}/cmake/QorStdOnlyCheck.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/std_only.stamp"
    DEPENDS ${qor_std_only_files} "${PROJECT_SOURCE_DIR}/cmake/QorStdOnlyCheck.cmake"
    COMMENT "Checking that the core, the command line and the application's rules include no Qt header"
    VERBATIM)
add_custom_target(qor_std_only_check ALL DEPENDS "${PROJECT_BINARY_DIR}/std_only.stamp")
add_dependencies(qor_core qor_std_only_check)
