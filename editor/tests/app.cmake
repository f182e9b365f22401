# Tests of the editor program: its start-up and file-name logic headless, its windows under a
# display (in the test's process, started as the program starts), the ending signals raised in
# the test's process.
if(BUILD_TESTING)
  velorin_add_test(editor-app-logic-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/EditorStartLogicTest.cpp
    LIBS velorin-editor-app)
  velorin_add_test(editor-app-window-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/EditorWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/app/EditorTestKit.cpp
    LIBS velorin-editor-app norvane-gui-testkit editor-song-maker
    DISPLAY)
  velorin_add_test(editor-app-startup-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/EditorStartupTest.cpp ${CMAKE_CURRENT_LIST_DIR}/app/EditorTestKit.cpp
    LIBS velorin-editor-app norvane-gui-testkit editor-song-maker
    DISPLAY)
  velorin_add_test(editor-app-signal-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/EditorSignalTest.cpp ${CMAKE_CURRENT_LIST_DIR}/app/EditorTestKit.cpp
    LIBS velorin-editor-app norvane-gui-testkit editor-song-maker
    DISPLAY)
  foreach(test editor-app-logic-tests editor-app-window-tests editor-app-startup-tests editor-app-signal-tests)
    if(TARGET ${test})
      add_dependencies(${test} velorin-editor velorin-data)
    endif()
  endforeach()
endif()
if(BUILD_TESTING AND TARGET velorin2 AND TARGET norvane-regsvr)
  velorin_add_test(editor-from-plugin-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/PluginToEditorTest.cpp ${CMAKE_CURRENT_LIST_DIR}/app/EditorTestKit.cpp
    LIBS velorin-editor-app velorin2 norvane-player norvane-gui-testkit editor-song-maker
    DISPLAY)
  add_dependencies(editor-from-plugin-tests velorin-editor velorin-data velorin-install norvane-regsvr)
endif()
