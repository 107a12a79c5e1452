# The hardening Debian builds its own packages with (dpkg-buildflags):
# libc calls whose buffer sizes are known at compile time are checked at run
# time, functions with arrays on the stack guard them, and the dynamic
# linker resolves every symbol at start-up and then makes the relocations
# read-only, so that no table of function addresses stays writable.
#
# On by default in a Release build, the build type of the package; the
# presets' builds keep the flags their sanitizers and measurements were made
# with. The checked calls need the optimiser, so they are left out of a
# build that does not optimise.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(hardening_default ON)
else()
    set(hardening_default OFF)
endif()
option(REEFWICK_HARDENING "Build with Debian's hardening flags (on by default in a Release build)"
    ${hardening_default})

if(REEFWICK_HARDENING)
    add_compile_options(
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>
        -fstack-protector-strong)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
