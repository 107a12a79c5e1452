#!/bin/sh
# Runs a test program in a mount namespace of its own, where it may mount a
# tiny file system that nobody else sees and that vanishes with the process.
# Unprivileged users get the namespace through a user namespace that maps
# them to root inside it. Where the system allows neither, the program runs
# as it is and skips the cases that need a mount.
if unshare --map-root-user --mount true 2>/dev/null; then
    exec unshare --map-root-user --mount env REEFWICK_PRIVATE_MOUNTS=1 "$@"
fi
exec "$@"
