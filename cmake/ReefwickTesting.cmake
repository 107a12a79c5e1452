# reefwick_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [UI])
#
# One GoogleTest executable; every test case becomes a CTest test. UI tests
# run real widgets on the offscreen platform, so they need no display.
# Every test gets a fresh temporary working directory and a home folder of
# its own, so nothing can reach the user's files or settings; the system's
# data folders are pinned too, so a package installed in /usr/share/reefwick
# cannot change what a test reads (UiFixture gives each widget test folders
# of its own on top).
function(reefwick_add_test)
    cmake_parse_arguments(arg "UI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} GTest::gtest reefwick_warnings)
    if(arg_UI)
        target_link_libraries(${arg_NAME} PRIVATE reefwick_test_ui_main)
    else()
        target_link_libraries(${arg_NAME} PRIVATE reefwick_test_main)
    endif()
    set(test_env
        "QT_QPA_PLATFORM=offscreen"
        "HOME=${CMAKE_BINARY_DIR}/test-home"
        "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/.config"
        "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/.local/share"
        "XDG_DATA_DIRS=${CMAKE_BINARY_DIR}/test-home/system-data"
        "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home/runtime")
    gtest_discover_tests(${arg_NAME}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${test_env}")
endfunction()
