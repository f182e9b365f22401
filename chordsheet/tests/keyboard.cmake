# Tests of keyboard chords: chord names read into keyboard types, voicings and their fingering,
# keyboard positions, the registry of chord names and the keyboard chord manager. The registry
# and the manager are singletons, so every test runs in a process of its own.
file(GLOB lyrabook_keyboard_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/keyboard/*.cpp)
if(lyrabook_keyboard_test_sources)
  velorin_add_test(lyrabook-keyboard-tests SOURCES ${lyrabook_keyboard_test_sources}
                   LIBS lyrabook-core)
endif()
