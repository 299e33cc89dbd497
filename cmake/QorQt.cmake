# The desktop program's Qt modules. Only the widget targets (controls, pictures, dialogs, app/datamodule,
# modules, app/mainwindow) link them; the core, the command line and the application's std-only rules
# never see Qt.
find_package(Qt6 6.4 QUIET COMPONENTS Widgets Svg PrintSupport Network Test)
if(NOT Qt6_FOUND)
    message(FATAL_ERROR
        "Qt 6 (Widgets, Svg, PrintSupport, Network, Test) was not found. Run scripts/install-deps.sh to "
        "install it, or configure with -DQOR_GUI=OFF to build only the core and the command line.")
endif()

# qor_qt_library(NAME SOURCES...): a static library of widget code with moc and rcc run on it.
function(qor_qt_library name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Widgets qor_options)
endfunction()
