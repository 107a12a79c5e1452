# The desktop shell: start-up, settings, main window, form view, Units
# dialog, About box and help window. QTest drives keys and window activation.
find_package(Qt6 REQUIRED COMPONENTS Test)

reefwick_add_test(NAME app_form_view_test
    SOURCES form_view_test.cpp ShellFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME app_main_frame_test
    SOURCES main_frame_test.cpp ShellFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME app_startup_test
    SOURCES startup_test.cpp ShellFixture.h
    LIBS reefwick_test_support Qt6::Test UI)
reefwick_add_test(NAME app_units_dialog_test
    SOURCES units_dialog_test.cpp
    LIBS reefwick_test_support UI)
reefwick_add_test(NAME app_settings_test
    SOURCES app_settings_test.cpp
    LIBS reefwick_test_support UI)
reefwick_add_test(NAME app_help_about_test
    SOURCES help_about_test.cpp
    LIBS reefwick_test_support UI)
