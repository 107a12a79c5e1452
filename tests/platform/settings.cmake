reefwick_add_test(NAME qt_profile_store_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtProfileStoreTest.cpp
    LIBS reefwick_settings)
