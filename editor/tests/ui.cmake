# Tests of the editor's dialogs: their logic headless, the windows under a display.
if(BUILD_TESTING)
  velorin_add_test(editor-ui-logic-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui/UiLogicTest.cpp
    LIBS velorin-editor-ui)
  velorin_add_test(editor-ui-dialog-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui/UiDialogTest.cpp
    LIBS velorin-editor-ui norvane-gui-testkit
    DISPLAY)
  # Both read the real language files and chord database.
  foreach(test editor-ui-logic-tests editor-ui-dialog-tests)
    if(TARGET ${test})
      add_dependencies(${test} velorin-language velorin-chorddb)
    endif()
  endforeach()
endif()
