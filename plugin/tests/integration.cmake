# Integration tests of the plug-in's controller, view, control panels and COM object, and the
# end-to-end run of the player on a synthesised song. They read the data of build/bin (language
# file, chord databases, pictures), so they wait for the data targets.
set(PLUGIN_INTEGRATION_SUPPORT ${CMAKE_CURRENT_SOURCE_DIR}/tests/IntegrationSupport.cpp)

function(plugin_integration_test name source)
  velorin_add_test(${name}
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/${source} ${PLUGIN_INTEGRATION_SUPPORT}
    LIBS velorin2 velorin-demosong ${ARGN})
  add_dependencies(${name} velorin-data)
endfunction()

plugin_integration_test(plugin-integration-controller ControllerIntegrationTest.cpp)
plugin_integration_test(plugin-integration-view ViewIntegrationTest.cpp)
if(VELORIN2_HAS_COM_OBJECT)
  plugin_integration_test(plugin-integration-com ComIntegrationTest.cpp)
endif()
if(VELORIN2_HAS_COM_OBJECT AND TARGET wmplayer AND TARGET norvane-regsvr)
  plugin_integration_test(plugin-integration-headless HeadlessIntegrationTest.cpp)
  add_dependencies(plugin-integration-headless wmplayer norvane-regsvr)
endif()
if(VELORIN2_HAS_COM_OBJECT AND TARGET wmplayer AND TARGET norvane-regsvr)
  # One test runs the player on a display of its own under a window manager (Xvfb, openbox).
  find_package(X11 REQUIRED)
  velorin_add_test(plugin-integration-window
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/WindowIntegrationTest.cpp ${PLUGIN_INTEGRATION_SUPPORT}
            ${CMAKE_SOURCE_DIR}/platform/player/tests/ChildProgram.cpp
            ${CMAKE_SOURCE_DIR}/platform/player/tests/DisplayWithWindowManager.cpp
    LIBS velorin2 velorin-demosong X11::X11
    DISPLAY)
  add_dependencies(plugin-integration-window velorin-data wmplayer norvane-regsvr)
endif()
