# Tests of the timeline canvas, its ruler and the lyrics grid (windows under a display, driven
# by synthetic events), the ruler's scale and the print and help hand-offs (headless).
if(BUILD_TESTING)
  set(canvas_kit ${CMAKE_CURRENT_LIST_DIR}/commands/CommandTestKit.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/canvas/CanvasTestKit.cpp)
  velorin_add_test(editor-canvas-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/canvas/TimelineCanvasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/canvas/LyricsGridTest.cpp
            ${canvas_kit}
    LIBS velorin-editor-ui velorin-editor-core qv7 lexicant norvane-win norvane-gui-testkit editor-song-maker
    DISPLAY)
  velorin_add_test(editor-handoff-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/canvas/HandOffTest.cpp ${CMAKE_CURRENT_LIST_DIR}/canvas/RulerScaleTest.cpp
    LIBS velorin-editor-core qv7 lexicant norvane-win persistence editor-song-maker)
endif()
