find_package(Qt6 REQUIRED COMPONENTS Test)

reefwick_add_test(NAME wizard_results_page_test
    SOURCES results_page_test.cpp ResultsFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
target_include_directories(wizard_results_page_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
reefwick_add_test(NAME wizard_results_printer_test
    SOURCES results_printer_test.cpp ResultsFixture.h
    LIBS reefwick_test_support UI)
target_include_directories(wizard_results_printer_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
