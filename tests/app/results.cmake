find_package(Qt6 REQUIRED COMPONENTS Test)
reefwick_add_test(NAME app_output_scroll_test
    SOURCES output_scroll_test.cpp
    LIBS reefwick_ui)
reefwick_add_test(NAME app_output_window_test
    SOURCES output_window_test.cpp
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME app_output_font_test
    SOURCES output_font_test.cpp
    LIBS reefwick_test_support UI)
reefwick_add_test(NAME app_tip_dialog_test
    SOURCES tip_dialog_test.cpp
    LIBS reefwick_test_support Qt6::Test UI)
