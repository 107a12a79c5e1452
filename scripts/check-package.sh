#!/usr/bin/env bash
# Builds the Debian package and checks it the way a user meets it: its name
# and dependencies, lintian's findings, the hardening of its programs,
# installing it with apt-get, the installed commands and where they take
# their libraries from, the example tanks, the
# changelog and copyright files, the desktop entry, file type, icons and
# manual pages, a start from the desktop entry on a private X server by a new
# user in a fresh home who saves a tank with the keyboard alone and finds it
# in that home, the test suite of the default build run once with the
# package installed, and finally that purging it leaves nothing of it behind.
#
#   scripts/check-package.sh [BUILD_DIR]        (default: build/package)
#
# Installs into /usr and removes it again, and adds and removes a user of its
# own, so it needs root or sudo. Leaves the package in BUILD_DIR.
set -euo pipefail
source "$(dirname "$0")/lib/private-x.sh"
cd "$(dirname "$0")/.."
source_dir=$PWD
build=${1:-build/package}
package=reefwick
# The package's version is its changelog's latest entry.
version=$(sed -n '1s/^reefwick (\([^)]*\)).*/\1/p' res/debian/changelog)
[ -n "$version" ] || { echo "res/debian/changelog: no version in its first line" >&2; exit 1; }
deb_name=${package}_${version}_$(dpkg --print-architecture).deb
desktop_id=io.example.marrowdale.Reefwick
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
PATH=$PATH:/usr/sbin:/sbin
for tool in cmake cpack dpkg-deb apt-get file Xvfb xdotool useradd userdel runuser; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
runner_pid=""
check_user=""
installed=""
# The program runs as the throw-away user, so only root may end it; the
# runner (runuser and the shell that became the program) ends with it.
end_program() {
    stop_process "$program_pid" $sudo
    stop_process "$runner_pid"
    program_pid=""
    runner_pid=""
}
# The user goes once the program has.
clean_up() {
    end_program 2>/dev/null
    stop_private_session
    [ -z "$check_user" ] || $sudo userdel --remove "$check_user" >/dev/null 2>&1 || true
    # A check that stopped half-way leaves no package behind either.
    [ -z "$installed" ] || $sudo apt-get purge -y "$package" >/dev/null 2>&1 || true
}
trap clean_up EXIT
trap 'exit 1' INT TERM HUP

step() { echo; echo "== $*"; }
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# A fault that leaves the later checks meaningful is counted, not fatal.
problems=0
problem() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }

# Every check of the installed program runs with settings of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

step "build and package ($build)"
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DREEFWICK_BUILD_TESTS=OFF -DREEFWICK_BUILD_BENCH=OFF >"$work/configure.log" ||
    { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" -j"${REEFWICK_JOBS:-$(nproc)}" >"$work/build.log" || { tail -50 "$work/build.log"; fail "build"; }
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(realpath "$build/$deb_name" 2>/dev/null) || fail "no $deb_name; cpack made: $(cd "$build" && ls ./*.deb)"
ok "$deb_name ($(du -k "$deb" | cut -f1) KiB)"

step "lintian"
if command -v lintian >/dev/null; then
    # Errors and warnings fail; the notes are shown. Root is told that
    # lintian would rather not run as root, which is no finding.
    if lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
        grep -v 'running with root privileges' "$work/lintian.log" | sed 's/^/  /' || true
        ok "lintian reports no error and no warning"
    else
        cat "$work/lintian.log"
        problem "lintian"
    fi
else
    echo "lintian is not installed (scripts/install-deps.sh installs it): not run"
fi

step "hardening"
before=$problems
# Every compilation optimises (the checked libc calls need the optimiser)
# and asks for the checks and the stack guard.
compile_commands=$(grep '"command"' "$build/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong '-O[123s]'; do
    lacking=$(grep -vcE -e " $flag( |\$)" <<<"$compile_commands" || true)
    [ "$lacking" -eq 0 ] || problem "$lacking compilations without $flag"
done
dpkg-deb -x "$deb" "$work/unpacked"
checked_calls=0
for program in "$work"/unpacked/usr/bin/*; do
    name=${program#"$work/unpacked"}
    # Read whole, not through grep -q, which would end readelf half-way.
    dynamic=$(readelf -dW "$program")
    segments=$(readelf -lW "$program")
    sections=$(readelf -SW "$program")
    symbols=$(readelf --dyn-syms -W "$program")
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || problem "$name binds its symbols lazily (no -z now)"
    grep -q GNU_RELRO <<<"$segments" || problem "$name has no read-only relocations (no -z relro)"
    ! grep -q ' \.comment ' <<<"$sections" || problem "$name keeps its .comment section"
    grep -q ' __stack_chk_fail@' <<<"$symbols" || problem "$name has no stack guard"
    # A call whose buffer is known to fit at compile time stays the plain
    # call, so one program may have no checked call; the package has.
    checked_calls=$((checked_calls + $(grep -E ' __[a-z0-9_]+_chk@' <<<"$symbols" | grep -vc ' __stack_chk_fail@' || true)))
done
[ $checked_calls -gt 0 ] || problem "no program calls a checked libc function (-D_FORTIFY_SOURCE)"
[ $problems -gt $before ] || ok "$(grep -c . <<<"$compile_commands") compilations optimised and hardened;" \
    "$checked_calls checked libc calls; each program bound at start-up, relocations read-only, stack guarded, no .comment"

step "control fields"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/depends"
# The X11 platform plugin, the SVG icon engine (the program's icon), the
# SQLite driver of the tank's log and Qt's translations are loaded at run
# time, so no linked library names their packages.
missing=0
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    qt6-qpa-plugins libqt6svg6 libqt6sql6 libqt6sql6-sqlite qt6-translations-l10n; do
    grep -qxF "$needed" "$work/depends" || { problem "Depends does not name $needed"; missing=1; }
done
[ $missing -eq 1 ] || ok "Depends names the C++ runtime, the Qt 6 libraries and their run-time plugins"

installed_paths=(
    /usr/bin/reefwick
    /usr/bin/reefwick-report
    /usr/share/reefwick/quickpick.csv
    /usr/share/reefwick/tips.txt
    /usr/share/reefwick/tips_de.txt
    /usr/share/applications/$desktop_id.desktop
    /usr/share/metainfo/$desktop_id.metainfo.xml
    /usr/share/mime/packages/reefwick.xml
    /usr/share/icons/hicolor/scalable/apps/reefwick.svg
)
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    installed_paths+=("/usr/share/icons/hicolor/${size}x$size/apps/reefwick.png")
done
doc=/usr/share/doc/$package
examples=$doc/examples
installed_paths+=("$doc/copyright" "$doc/changelog.Debian.gz"
    "$examples/sample-rectangular.rwk" "$examples/sample-hexagonal.rwk")
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in "${installed_paths[@]}"; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
grep -Eq '^/usr/share/man/man1/reefwick\.1(\.gz)?$' "$work/contents" || fail "no manual page reefwick(1)"
grep -Eq '^/usr/share/man/man1/reefwick-report\.1(\.gz)?$' "$work/contents" ||
    fail "no manual page reefwick-report(1)"
outside=$(grep -v -e '^/$' -e '^/usr/' -e '^/usr$' "$work/contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
ok "$(grep -vc '/$' "$work/contents") files, all under /usr"

step "install"
export DEBIAN_FRONTEND=noninteractive
installed=1
(cd "$build" && $sudo apt-get install -y "./$deb_name") >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get install"; }
dpkg -L "$package" >"$work/installed"
ok "installed $(dpkg-query -W -f='${Version}' "$package")"

for path in "${installed_paths[@]}"; do
    [ -e "$path" ] || fail "$path is missing after installation"
done
ok "program, data files, desktop entry, AppStream data, MIME type and icons in place"
# An icon theme takes a picture's size from its folder's name, not from the
# picture.
before=$problems
for size in "${icon_sizes[@]}"; do
    icon=/usr/share/icons/hicolor/${size}x$size/apps/reefwick.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || problem "$icon is $(file -b "$icon")"
done
[ $problems -gt $before ] || ok "icons at ${icon_sizes[*]} px, each of its folder's size"

before=$problems
# The copyright file holds the notice and the whole licence of LICENSE, in
# Debian's machine-readable form (a continued field: indented, "." for an
# empty line).
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    problem "$doc/copyright is not in the machine-readable format"
[ "$(sed -n 's/^Copyright: //p' "$doc/copyright")" = "$(sed -n 's/^Copyright (c) //p' LICENSE)" ] ||
    problem "$doc/copyright names another holder than LICENSE"
license_check=$(diff <(sed -n '/^License: Expat$/,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
    <(sed '1,/^Copyright (c) /d' LICENSE | tail -n +2) 2>&1) ||
    problem "the licence in $doc/copyright is not the one in LICENSE: $license_check"
[ $problems -gt $before ] || ok "changelog.Debian.gz and a machine-readable copyright in $doc"

for page in reefwick reefwick-report; do
    file=$(ls /usr/share/man/man1/$page.1* 2>/dev/null | head -n 1)
    [ -n "$file" ] || fail "manual page $page(1) missing"
    zcat -f "$file" | grep -q '^\.TH' || fail "$file is no manual page"
done
ok "manual pages reefwick(1) and reefwick-report(1)"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate /usr/share/applications/$desktop_id.desktop || fail "desktop-file-validate"
    ok "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic /usr/share/metainfo/$desktop_id.metainfo.xml >"$work/appstream.log" ||
        { cat "$work/appstream.log"; fail "appstreamcli validate"; }
    ok "appstreamcli validate"
fi

step "libraries"
# The installed programs find their libraries in the system's folders alone:
# one planted in the folder they are started from is never opened.
if bash tests/faults/working_folder_libraries.sh /usr/bin/reefwick /usr/bin/reefwick-report >"$work/libraries.log"; then
    ok "no library search path of their own; planted libraries in the working folder left alone"
else
    sed 's/^/  /' "$work/libraries.log"
    problem "the installed programs look for libraries in the working folder"
fi

step "example tanks and reefwick-report"
# Tank files are byte-exact (CR LF); a copy that lost its line ends would
# still read, so the bytes are compared.
for example in sample-rectangular.rwk sample-hexagonal.rwk; do
    cmp -s "$examples/$example" "examples/$example" || fail "$examples/$example differs from examples/$example"
done
report_check=$(cmp <(/usr/bin/reefwick-report "$examples/sample-rectangular.rwk") \
    tests/e2e/sample-rectangular.report 2>&1) || fail "reefwick-report printed another report: $report_check"
/usr/bin/reefwick-report "$examples/sample-rectangular.rwk" | sed 's/^/  /'
ok "the installed examples, and the report of the first"

step "file type"
cp examples/sample-rectangular.rwk "$work/tank.rwk"
cp examples/sample-rectangular.rwk "$work/TANK.RWK"
for file in "$work/tank.rwk" "$work/TANK.RWK"; do
    if command -v xdg-mime >/dev/null; then
        type=$(xdg-mime query filetype "$file")
    elif command -v gio >/dev/null; then
        type=$(gio info -a standard::content-type "$file" | awk '/standard::content-type/ {print $2}')
    else
        # Without a desktop's tool, the glob as shared-mime-info compiled it:
        # no "cs" flag, so it matches in any letter case.
        type=$(awk -F: '$3 == "*.rwk" && $4 !~ /cs/ {print $2}' /usr/share/mime/globs2)
    fi
    [ "$type" = application/x-reefwick ] || fail "$(basename "$file") is $type"
    ok "$(basename "$file"): $type"
done
[ -f /usr/share/mime/application/x-reefwick.xml ] || fail "the MIME database does not know application/x-reefwick"
grep -q "^application/x-reefwick=.*$desktop_id.desktop" /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database does not offer $desktop_id.desktop for application/x-reefwick"
ok "the desktop database opens application/x-reefwick with $desktop_id.desktop"

step "start from the desktop entry, as a new user, and save a tank with the keyboard"
entry=/usr/share/applications/$desktop_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
echo "Exec=$exec_line"
# A desktop starts the program where the session runs, in the user's home,
# unless Path= says otherwise; the installed data folder would make every
# first Save As fail.
if grep -q '^Path=' "$entry"; then
    fail "the desktop entry sets $(grep '^Path=' "$entry"): the program would start in a folder the user cannot write to"
fi
ok "no Path= in the desktop entry"

# A user of its own, never root: root may write where a user may not.
check_user=reefwick-check-$$
$sudo useradd --create-home --shell /bin/sh "$check_user" >"$work/useradd.log" 2>&1 ||
    { check_user=""; cat "$work/useradd.log"; fail "useradd"; }
user_home=$(getent passwd "$check_user" | cut -d: -f6)
[ -d "$user_home" ] || fail "useradd made no home folder for $check_user"
as_user() { $sudo runuser -u "$check_user" -- "$@"; }
as_user mkdir -m 700 "$user_home/.runtime"
ok "user $check_user with the fresh home $user_home"

# A file manager hands the file as one word for %f, blanks and all.
tank="$user_home/Reef Tank.rwk"
$sudo install -o "$check_user" -m 644 examples/sample-rectangular.rwk "$tank"
read -ra words <<<"$exec_line"
command=()
for word in "${words[@]}"; do
    [ "$word" = "%f" ] && command+=("$tank") || command+=("$word")
done

start_private_x "$work" || fail "Xvfb did not start"
touch "$work/started"
# The session's environment and nothing of ours; the user's settings start
# from nothing. The shell records the program's id before it becomes it.
as_user env -i HOME="$user_home" USER="$check_user" LOGNAME="$check_user" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$user_home/.runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$user_home/.no-bus" \
    sh -c 'cd && echo $$ >"$HOME/.runtime/program.pid" && exec "$@"' sh "${command[@]}" >"$work/program.log" 2>&1 &
runner_pid=$!
for _ in $(seq 100); do
    [ -s "$user_home/.runtime/program.pid" ] && break
    sleep 0.1
done
program_pid=$(cat "$user_home/.runtime/program.pid" 2>/dev/null) || fail "the program did not start"

visible() { timeout 10 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
wait_visible() { # wait_visible REGEX: its window id, within 30 seconds
    local id deadline=$(( SECONDS + 30 ))
    while (( SECONDS < deadline )); do
        id=$(visible "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -e "/proc/$program_pid" ] || { cat "$work/program.log" >&2; fail "the program ended"; }
        sleep 0.1
    done
    echo "visible windows:" >&2
    timeout 10 xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    fail "no window \"$1\" after 30 s"
}
# Keys go to the window that has the focus; without a window manager it is
# given by hand.
keys() { # keys WINDOW KEY...
    local window=$1
    shift
    timeout 10 xdotool windowfocus "$window" key --delay 50 "$@"
}

main=$(wait_visible 'Reefwick - \[Reef Tank\]')
ok "main window \"Reefwick - [Reef Tank]\""
cwd=$($sudo readlink "/proc/$program_pid/cwd")
[ "$cwd" = "$user_home" ] || fail "the program runs in $cwd, not in the user's home"
tip=$(wait_visible 'Tip of the Day')
keys "$tip" Escape
# With its catalogue missing the program would now say so in a message box
# captioned "Reefwick".
sleep 2
[ -z "$(visible Reefwick)" ] || fail "a message box: quickpick.csv not found"
ok "started in $user_home, the data files found in /usr/share/reefwick"

# New tank, Acrylic (so that there is a change to save), Save; the Save As
# dialog proposes Untitled.rwk in the folder where the user keeps tanks.
keys "$main" ctrl+n
wait_visible 'Reefwick - \[Untitled\]' >/dev/null
keys "$main" alt+c
# The page takes the change before Save is asked for.
sleep 1
keys "$main" ctrl+s
dialog=$(wait_visible 'Save As')
keys "$dialog" ctrl+a
timeout 10 xdotool windowfocus "$dialog" type --delay 50 keyboard-tank
keys "$dialog" Return
wait_visible 'Reefwick - \[keyboard-tank\]' >/dev/null
saved=$(find "$user_home" "$user_home/Documents" -maxdepth 1 -iname 'keyboard-tank.rwk' -type f 2>/dev/null |
    head -n 1 || true)
if [ -z "$saved" ]; then
    fail "the tank is not in $user_home or its Documents: $(find / -xdev -iname 'keyboard-tank.rwk' 2>/dev/null || true)"
fi
[ "$(stat -c %U "$saved")" = "$check_user" ] || fail "$saved belongs to $(stat -c %U "$saved")"
[ "$(head -n 1 "$saved" | tr -d '\r')" = "Reefwick 2.0 File" ] || fail "$saved is no tank file"
[ "$(sed -n 3p "$saved" | tr -d '\r')" = 1 ] || fail "$saved does not hold the acrylic tank"
written=$(find /usr/share/reefwick -newer "$work/started" 2>/dev/null)
[ -z "$written" ] || fail "the program wrote into its data folder: $written"
ok "saved with the keyboard only as $saved"

[ -e "/proc/$program_pid" ] || fail "the program ended by itself after saving"
end_program

step "the test suite of the default build, with the package installed"
# The installed data files in /usr/share/reefwick are where the program
# looks for its own; a test that does not keep to folders of its own finds
# them and fails here.
jobs=${REEFWICK_JOBS:-$(nproc)}
cmake --preset default >"$work/default-configure.log" || { cat "$work/default-configure.log"; fail "configure the default build"; }
cmake --build --preset default -j"$jobs" >"$work/default-build.log" ||
    { tail -50 "$work/default-build.log"; fail "build the default build"; }
# The tests bring up servers of their own; none draws on the check's.
ctest_log=$build/ctest-with-package.log
if env -u DISPLAY ctest --preset default -j"$jobs" >"$ctest_log" 2>&1; then
    ok "$(grep -E 'tests passed' "$ctest_log")"
else
    sed -n '/tests passed/,$p' "$ctest_log"
    problem "the test suite fails with the package installed (its output: $ctest_log)"
fi

step "purge"
$sudo apt-get purge -y "$package" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
installed=""
status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
[ -z "$status" ] || [[ $status == un* ]] || fail "dpkg still holds $package ($status)"
left=()
while read -r path; do
    [ -e "$path" ] || continue
    # Folders such as /usr/share/applications belong to other packages too.
    if [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$work/installed"
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
[ ! -e /usr/share/mime/application/x-reefwick.xml ] || fail "the MIME database still knows application/x-reefwick"
if grep -q "$desktop_id" /usr/share/applications/mimeinfo.cache 2>/dev/null; then
    fail "the desktop database still names $desktop_id.desktop"
fi
ok "nothing of $package is left: $(wc -l <"$work/installed") paths checked"

echo
[ $problems -eq 0 ] || { echo "FAIL: $problems problem(s) with $deb_name" >&2; exit 1; }
echo "PASS: $deb_name"
