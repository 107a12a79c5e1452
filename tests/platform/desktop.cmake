reefwick_add_test(NAME platform_desktop_test
    SOURCES desktop_test.cpp
    LIBS reefwick_platform UI)
