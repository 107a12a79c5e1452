# Sourced by the sessions that check the settings the program wrote. The
# caller sets `settings` (the path of Reefwick.conf) and defines fail.
#
#   value SECTION NAME          prints the stored value; fails when absent
#   expect SECTION NAME VALUE   fails the session unless it is stored so
value() {
    awk -v section="[$1]" -v name="$2" '
        /^\[/ { in_section = ($0 == section); next }
        in_section && index($0, name "=") == 1 { print substr($0, length(name) + 2); found = 1 }
        END { exit !found }' "$settings"
}
expect() {
    local actual
    actual=$(value "$1" "$2") || fail "setting $1/$2 is missing"
    [ "$actual" = "$3" ] || fail "setting $1/$2 is \"$actual\", expected \"$3\""
}
