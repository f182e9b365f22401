# Tests of the editor's timeline picture: its logic headless, its drawing under a display.
if(BUILD_TESTING)
  set(timeline_kit ${CMAKE_CURRENT_LIST_DIR}/timeline/TimelineTestKit.cpp)
  velorin_add_test(editor-timeline-logic-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/timeline/TimelineLogicTest.cpp ${timeline_kit}
    LIBS velorin-editor-core qv7 sonora norvane-gui-testkit editor-song-maker)
  velorin_add_test(editor-timeline-drawing-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/timeline/TimelineDrawingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/timeline/TimelineZoomTest.cpp
            ${timeline_kit}
    LIBS velorin-editor-core qv7 sonora norvane-gui-testkit editor-song-maker
    DISPLAY)
endif()
