# Tests of the chord-sheet program's language files: the reader, the manager and chooser logic,
# JPEG pictures, and the shipped files (built by the lyrabook-language data target).
file(GLOB lyrabook_language_test_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/language/*.cpp)
if(lyrabook_language_test_sources)
  velorin_add_test(lyrabook-language-tests SOURCES ${lyrabook_language_test_sources}
                   LIBS lyrabook-core)
  # The data folder is added after this one; the dependency is resolved at generation.
  add_dependencies(lyrabook-language-tests lyrabook-language)
endif()
