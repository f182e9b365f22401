# Tests of the program: the file commands' logic (no window), the forms and the start-up under
# a display, each test in a process of its own (the language manager and the facade are
# singletons made at their first use), and the program itself under a window manager.
velorin_add_test(lyrabook-app-tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/ArquivoCifraTest.cpp
  LIBS lyrabook-app)
velorin_add_test(lyrabook-forms-tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/FormulariosTest.cpp
  LIBS lyrabook-app norvane-gui-testkit
  DISPLAY)
add_dependencies(lyrabook-forms-tests lyrabook-language lyrabook-help)
# The toolkit's own print dialog is GTK's: the test finds it on the screen.
pkg_check_modules(LYRABOOK_FORMS_TESTS_GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
target_link_libraries(lyrabook-forms-tests PRIVATE PkgConfig::LYRABOOK_FORMS_TESTS_GTK)
# The program on a display of the test's own under a window manager (Xvfb, openbox).
find_package(X11 REQUIRED)
velorin_add_test(lyrabook-desktop-tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/AreaDeTrabalhoTest.cpp
          ${CMAKE_SOURCE_DIR}/platform/player/tests/ChildProgram.cpp
          ${CMAKE_SOURCE_DIR}/platform/player/tests/DisplayWithWindowManager.cpp
  LIBS lyrabook-app norvane-gui-testkit X11::X11
  DISPLAY)
target_include_directories(lyrabook-desktop-tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(lyrabook-desktop-tests lyrabook lyrabook-language)
# From the plug-in's Print button to the open sheet: the test links the plug-in and its test
# support besides the program's code (the program itself links nothing of the plug-in).
if(TARGET velorin2)
  velorin_add_test(lyrabook-plugin-print-tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/PontaAPontaTest.cpp
            ${CMAKE_SOURCE_DIR}/plugin/tests/IntegrationSupport.cpp
    LIBS lyrabook-app velorin2 velorin-demosong norvane-gui-testkit
    DISPLAY)
  add_dependencies(lyrabook-plugin-print-tests velorin-data lyrabook-base-acordes lyrabook-language)
  # The program finds its chord base beside itself; in this test "itself" is the test program.
  add_custom_command(TARGET lyrabook-plugin-print-tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELORIN_BIN_DIR}/BaseAcordesViolao.dat
            $<TARGET_FILE_DIR:lyrabook-plugin-print-tests>)
endif()
