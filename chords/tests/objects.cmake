# Tests of the chord objects, the chord databases and the keyboard voicings.
# Included by chords/CMakeLists.txt.

# The language's chord database tells the user through a message box when it cannot load.
if(TARGET norvane-win)
  target_link_libraries(harmokit PRIVATE norvane-win)
endif()

file(GLOB HARMOKIT_OBJECTS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/objects/*.cpp)
if(HARMOKIT_OBJECTS_TEST_SOURCES)
  velorin_add_test(harmokit-objects-tests
    SOURCES ${HARMOKIT_OBJECTS_TEST_SOURCES}
    LIBS harmokit lexicant norvane-util norvane-win)
endif()
