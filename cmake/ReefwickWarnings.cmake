# Warnings every target of ours compiles with.
add_library(reefwick_warnings INTERFACE)
target_compile_options(reefwick_warnings INTERFACE -Wall -Wextra -Wpedantic -Wsuggest-override -Woverloaded-virtual)
if(REEFWICK_WERROR)
    target_compile_options(reefwick_warnings INTERFACE -Werror)
endif()
