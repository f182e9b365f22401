# Tests of the editor's video frames: the chord and lyric events, and whole videos made from a
# small document and a song made in code, decoded again by the ffmpeg program.
if(BUILD_TESTING)
  velorin_add_test(editor-frames-tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/frames/VideoEventTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/frames/VideoGeneratorTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/frames/ChordDatabaseChoiceTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/frames/FramesTestKit.cpp
            ${CMAKE_CURRENT_LIST_DIR}/video/VideoTestKit.cpp
    LIBS velorin-editor-core velorin-gui harmokit norvane-wmv norvane-gdi sonora lexicant norvane-win norvane-util editor-song-maker)
  # The tests read the chord database, the pictures and the language files of build/bin.
  if(TARGET editor-frames-tests)
    add_dependencies(editor-frames-tests velorin-data)
  endif()
endif()
