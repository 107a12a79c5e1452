# Run by CPack on the staged tree, after CPACK_STRIP_FILES has stripped the
# symbols and before the package is made. strip keeps the .comment section,
# which names the compiler of every object linked in and nothing the program
# uses; Debian's own packages go without it.

# Without the staging folder the glob below would walk the whole file system.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    message(FATAL_ERROR "CPack gave no staging folder (CPACK_TEMPORARY_INSTALL_DIRECTORY)")
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_REEFWICK_OBJCOPY}" --remove-section=.comment "${file}"
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "objcopy could not remove .comment from ${file}")
        endif()
    endif()
endforeach()
