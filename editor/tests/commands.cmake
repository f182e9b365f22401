# Tests of the editing commands and the select and erase visitors. Verse marks are measured
# without a display; chord names need one.
if(BUILD_TESTING)
  set(commands_kit ${CMAKE_CURRENT_LIST_DIR}/commands/CommandTestKit.cpp)
  velorin_add_test(editor-commands-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/commands/VisitorsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/commands/CommandsTest.cpp
            ${commands_kit}
    LIBS velorin-editor-core qv7 lexicant norvane-win norvane-gui-testkit editor-song-maker)
  velorin_add_test(editor-commands-chord-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/commands/ChordCommandsTest.cpp ${commands_kit}
    LIBS velorin-editor-core qv7 lexicant norvane-win norvane-gui-testkit editor-song-maker
    DISPLAY)
endif()
