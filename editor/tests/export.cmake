# Tests of the editor's video export command: the flow through a scripted host, the
# existing-file question, cancel and converter failures, and a real MP4 made by ffmpeg.
if(BUILD_TESTING)
  velorin_add_test(editor-export-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/export/VideoExportCommandTest.cpp
    LIBS velorin-editor-core qv7 harmokit sonora lexicant norvane-win norvane-util editor-song-maker)
  # The tests read the language files, the chord database and the pictures of build/bin.
  if(TARGET editor-export-tests)
    add_dependencies(editor-export-tests velorin-data)
  endif()
endif()
