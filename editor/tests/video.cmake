# Tests of the editor's video writer: videos written from frames drawn with the drawing layer
# and songs made in code, read back with the media writer's probe and with sonora.
if(BUILD_TESTING)
  velorin_add_test(editor-video-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/video/VideoExporterTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/video/VideoFailureTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/video/VideoTestKit.cpp
    LIBS velorin-editor-core norvane-wmv norvane-gdi sonora lexicant norvane-win norvane-util editor-song-maker)
  # The tests read the real language files.
  if(TARGET editor-video-tests)
    add_dependencies(editor-video-tests velorin-language)
  endif()
endif()
