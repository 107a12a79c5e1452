#!/usr/bin/env bash
# Builds the Debian package and checks it the way a user meets it: its name
# and dependencies, installing it with apt-get, the installed commands, the
# desktop entry, file type, icon and manual pages, a start from the desktop
# entry on a private X server by a new user in a fresh home who saves a tank
# with the keyboard alone and finds it in that home, and finally that
# purging it leaves nothing of it behind.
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
deb_name=reefwick_2.0.0_amd64.deb
desktop_id=io.example.marrowdale.Reefwick
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
PATH=$PATH:/usr/sbin:/sbin
for tool in cmake cpack dpkg-deb apt-get Xvfb xdotool useradd userdel runuser; do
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

step "control fields"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/depends"
# The X11 platform plugin and the SVG icon engine (the program's icon) are
# loaded at run time, so no linked library names their packages.
missing=0
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    qt6-qpa-plugins libqt6svg6; do
    grep -qxF "$needed" "$work/depends" || { problem "Depends does not name $needed"; missing=1; }
done
[ $missing -eq 1 ] || ok "Depends names the C++ runtime, the Qt 6 libraries and their run-time plugins"

installed_paths=(
    /usr/bin/reefwick
    /usr/bin/reefwick-report
    /usr/share/reefwick/quickpick.csv
    /usr/share/reefwick/tips.txt
    /usr/share/applications/$desktop_id.desktop
    /usr/share/metainfo/$desktop_id.metainfo.xml
    /usr/share/mime/packages/reefwick.xml
    /usr/share/icons/hicolor/scalable/apps/reefwick.svg
    /usr/share/icons/hicolor/48x48/apps/reefwick.png
    /usr/share/icons/hicolor/128x128/apps/reefwick.png
    /usr/share/icons/hicolor/256x256/apps/reefwick.png
)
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

step "reefwick-report"
report_check=$(cmp <(/usr/bin/reefwick-report examples/sample-rectangular.rwk) \
    tests/e2e/sample-rectangular.report 2>&1) || fail "reefwick-report printed another report: $report_check"
/usr/bin/reefwick-report examples/sample-rectangular.rwk | sed 's/^/  /'
ok "the first sample report"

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
