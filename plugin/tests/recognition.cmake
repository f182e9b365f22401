# Tests of the plug-in's chord recognition, settings and progress (included by
# plugin/CMakeLists.txt once velorin2 exists).

set(RECOGNITION_TEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)

# The literal reference of the segment choice must compute exactly as the production code.
velorin_strict_floating_point(${RECOGNITION_TEST_DIR}/LiteralSegmentChoice.cpp
                              ${RECOGNITION_TEST_DIR}/SegmentChoiceTests.cpp)

# Profiles, partitions, texts, services, recording progress windows and test songs.
add_library(plugin-recognition-fixtures STATIC ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp)
target_link_libraries(plugin-recognition-fixtures PUBLIC velorin2 velorin-demosong)

velorin_add_test(plugin-recognition-templates
  SOURCES ${RECOGNITION_TEST_DIR}/TemplateTests.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-segments
  SOURCES ${RECOGNITION_TEST_DIR}/SegmentChoiceTests.cpp ${RECOGNITION_TEST_DIR}/LiteralSegmentChoice.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-partitions
  SOURCES ${RECOGNITION_TEST_DIR}/PartitionTests.cpp
  LIBS plugin-recognition-fixtures)
# The load-error message is also checked with the shipped language files.
if(TARGET plugin-recognition-partitions)
  add_dependencies(plugin-recognition-partitions velorin-data)
endif()

velorin_add_test(plugin-recognition-settings
  SOURCES ${RECOGNITION_TEST_DIR}/SettingsTests.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-progress
  SOURCES ${RECOGNITION_TEST_DIR}/ProgressTests.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-performances
  SOURCES ${RECOGNITION_TEST_DIR}/PerformanceTests.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-songs
  SOURCES ${RECOGNITION_TEST_DIR}/SongTests.cpp
  LIBS plugin-recognition-fixtures)

velorin_add_test(plugin-recognition-dialog
  SOURCES ${RECOGNITION_TEST_DIR}/ProgressDialogTests.cpp
  LIBS plugin-recognition-fixtures norvane-gui-testkit
  DISPLAY)
