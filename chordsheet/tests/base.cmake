# Tests of the guitar chord base, its file, the shipped base files and the guitar chord
# manager. The manager is a singleton that reads its base at its first use: its tests need a
# process each (gtest_discover_tests gives them that), so they live in their own executable.
velorin_add_test(lyrabook-base-tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base/BaseAcordesTest.cpp
  LIBS lyrabook-core lyrabook-base-acordes-escritor)
add_dependencies(lyrabook-base-tests lyrabook-base-acordes)
velorin_add_test(lyrabook-base-manager-tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base/GerenciadorAcordesViolaoTest.cpp
  LIBS lyrabook-core lyrabook-base-acordes-escritor)
