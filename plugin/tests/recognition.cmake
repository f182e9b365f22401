# Tests of the plug-in's chord recognition, settings and progress (included by
# plugin/CMakeLists.txt once velorin2 exists).

set(RECOGNITION_TEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)

# The literal reference of the segment choice must compute exactly as the production code.
velorin_strict_floating_point(${RECOGNITION_TEST_DIR}/LiteralSegmentChoice.cpp
                              ${RECOGNITION_TEST_DIR}/SegmentChoiceTests.cpp)

velorin_add_test(plugin-recognition-templates
  SOURCES ${RECOGNITION_TEST_DIR}/TemplateTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-segments
  SOURCES ${RECOGNITION_TEST_DIR}/SegmentChoiceTests.cpp ${RECOGNITION_TEST_DIR}/LiteralSegmentChoice.cpp
          ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-partitions
  SOURCES ${RECOGNITION_TEST_DIR}/PartitionTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-settings
  SOURCES ${RECOGNITION_TEST_DIR}/SettingsTests.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-progress
  SOURCES ${RECOGNITION_TEST_DIR}/ProgressTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-performances
  SOURCES ${RECOGNITION_TEST_DIR}/PerformanceTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2)

velorin_add_test(plugin-recognition-songs
  SOURCES ${RECOGNITION_TEST_DIR}/SongTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2 velorin-demosong)

velorin_add_test(plugin-recognition-dialog
  SOURCES ${RECOGNITION_TEST_DIR}/ProgressDialogTests.cpp ${RECOGNITION_TEST_DIR}/RecognitionFixtures.cpp
  LIBS velorin2 velorin-demosong
  DISPLAY)
