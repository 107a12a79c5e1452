# QTest drives the widgets: key presses, clicks and window activation.
find_package(Qt6 REQUIRED COMPONENTS Test)

reefwick_add_test(NAME wizard_data_exchange_test
    SOURCES data_exchange_test.cpp
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME wizard_sheet_test
    SOURCES tank_prop_sheet_test.cpp PagesFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME wizard_pages_test
    SOURCES prop_pages_test.cpp PagesFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
