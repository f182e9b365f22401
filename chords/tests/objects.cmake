# Tests of the chord objects, the chord databases and the keyboard voicings.
# Included by chords/CMakeLists.txt.

file(GLOB HARMOKIT_OBJECTS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/objects/*.cpp)
if(HARMOKIT_OBJECTS_TEST_SOURCES)
  velorin_add_test(harmokit-objects-tests
    SOURCES ${HARMOKIT_OBJECTS_TEST_SOURCES}
    LIBS harmokit lexicant norvane-util norvane-win)
endif()

# The engine looks for its database beside libharmokit.so: this test loads a copy of the
# library from a folder that holds no database files.
set(HARMOKIT_WITHOUT_DATABASE_DIR ${VELORIN_TEST_DIR}/harmokit-without-database)
velorin_add_test(harmokit-missing-database-tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/missingdb/MissingDatabaseTest.cpp
  LIBS harmokit lexicant norvane-util norvane-win)
set_target_properties(harmokit-missing-database-tests PROPERTIES
  BUILD_RPATH "$ORIGIN/harmokit-without-database;$ORIGIN/../bin")
add_custom_command(TARGET harmokit-missing-database-tests PRE_LINK
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HARMOKIT_WITHOUT_DATABASE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:harmokit> ${HARMOKIT_WITHOUT_DATABASE_DIR}/
  VERBATIM)
