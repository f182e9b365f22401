# Helpers shared by every folder of the project.

include(GoogleTest)

# One main for every test executable (see TestMain.cpp).
add_library(velorin-test-main STATIC ${CMAKE_CURRENT_LIST_DIR}/TestMain.cpp)
target_link_libraries(velorin-test-main PUBLIC GTest::gtest)

# velorin_add_test(<name> SOURCES <files...> LIBS <targets...> [DISPLAY])
# A GoogleTest executable in build/tests that finds the modules of build/bin, run by CTest.
# Every test process gets its own registry folder, so tests never touch the user's settings
# nor each other's.
# DISPLAY marks tests that open windows (the CI runs them under xvfb-run).
function(velorin_add_test name)
  cmake_parse_arguments(ARG "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  # A test whose sources are still being written is left out rather than stopping the build.
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT EXISTS ${path})
      message(STATUS "Test ${name} left out: ${source} does not exist yet")
      add_custom_target(${name}) # so that later add_dependencies calls still hold
      return()
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock velorin-test-main)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${VELORIN_TEST_DIR}
    BUILD_RPATH "$ORIGIN/../bin;$ORIGIN")
  target_compile_definitions(${name} PRIVATE
    VELORIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VELORIN_BIN_DIR="${VELORIN_BIN_DIR}")
  set(labels unit)
  if(ARG_DISPLAY)
    set(labels display)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${VELORIN_TEST_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS ${labels}
      TIMEOUT 300
      ENVIRONMENT "NORVANE_REGISTRY_DIR=${CMAKE_BINARY_DIR}/test-registry/${name}")
endfunction()

# The chord recogniser's results must be bit for bit those of its reference algorithm:
# no fused multiply-add and no fast-math in the files that compute them.
function(velorin_strict_floating_point)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-ffp-contract=off;-fno-fast-math")
endfunction()
