#!/usr/bin/env python3
"""Fails on an #include that points against the layers.

core/ uses the C++ standard library only; storage/ uses core/ and the
standard library (no Qt), with the operating system's headers in its one
file per system (storage/OsFile*.cpp); platform/ and tools/ stand below the
UI; log/ (the tank's log, Qt and core/) stands below tools/ and the UI and
above core/; sheet/ stands below app/. The check reads the sources, so a wrong
include fails here even where the linker would happen to accept it.

Usage: include_direction.py SOURCE_ROOT      check the tree
       include_direction.py --self-test      check the rules on small trees
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# The headers of the C++20 standard library, C compatibility ones included.
STANDARD = set("""
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare
complex concepts condition_variable coroutine deque exception execution
expected filesystem format forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator latch limits
list locale map memory memory_resource mutex new numbers numeric optional
ostream queue random ranges ratio regex scoped_allocator semaphore set
shared_mutex source_location span sstream stack stdexcept stop_token
streambuf string string_view syncstream system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility valarray
variant vector version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp
csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
cwctype
""".split())

PRODUCT_LAYERS = ("core", "storage", "platform", "log", "tools", "sheet", "app")

# The files of storage/ that hold one system's calls, and so its headers.
PER_SYSTEM = re.compile(r"OsFile[A-Za-z]*\.cpp")


def is_qt(header):
    return header.startswith("Q") or header.startswith("qt") or header.startswith("Qt")


def violation(layer, name, kind, header):
    """Why `#include <header>` or "header" may not stand in the file `name`
    (its path inside `layer`), or None."""
    project = header.split("/", 1)[0] if kind == '"' and "/" in header else None
    if layer == "core":
        if kind == "<":
            return None if header in STANDARD else "core/ uses the standard library only"
        if project not in (None, "core"):
            return "core/ includes nothing outside core/"
        return None
    if layer == "storage":
        if kind == "<" and is_qt(header):
            return "storage/ does not use Qt"
        if kind == "<" and header not in STANDARD and not PER_SYSTEM.fullmatch(name):
            return "storage/ keeps the operating system's headers in OsFile*.cpp"
        if project in ("platform", "log", "app", "sheet", "tools"):
            return "storage/ uses core/ only"
        return None
    if layer in ("core", "storage", "platform") and project == "log":
        return f"{layer}/ stands below log/"
    if layer == "log" and project in ("storage", "platform", "app", "sheet", "tools"):
        return "log/ uses core/ and Qt only"
    if layer == "platform" and project in ("app", "sheet"):
        return "platform/ stands below app/ and sheet/"
    if layer == "sheet" and project == "app":
        return "sheet/ reaches the application through its own interfaces"
    if layer == "tools" and project in ("app", "sheet"):
        return "tools/ does not use the desktop program"
    return None


def check(root):
    problems = []
    for layer in PRODUCT_LAYERS:
        top = os.path.join(root, layer)
        for folder, _, names in os.walk(top):
            for name in sorted(names):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(folder, name)
                inside = os.path.relpath(path, top).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        why = violation(layer, inside, match.group(1), match.group(2))
                        if why:
                            shown = match.group(1) + match.group(2) + (">" if match.group(1) == "<" else '"')
                            problems.append(f"{os.path.relpath(path, root)}:{number}: #include {shown}: {why}")
    return problems


def self_test():
    # One row per rule: where the include stands, the line, whether it is wrong.
    cases = [
        ("core/A.h", "#include <vector>", False),
        ("core/A.cpp", '#include "core/Units.h"', False),
        ("core/A.cpp", "#include <QString>", True),
        ("core/A.cpp", "#include <unistd.h>", True),
        ("core/A.cpp", '#include "storage/TankFile.h"', True),
        ("storage/A.cpp", '#include "core/Tank.h"', False),
        ("storage/A.cpp", "#include <filesystem>", False),
        ("storage/A.cpp", "#include <QFile>", True),
        ("storage/A.cpp", '#include "platform/Desktop.h"', True),
        ("storage/A.cpp", '#include "sheet/TankDocument.h"', True),
        ("storage/A.cpp", '#include "app/ReefwickApp.h"', True),
        ("storage/A.cpp", "#include <unistd.h>", True),
        ("storage/A.cpp", "#include <fcntl.h>", True),
        ("storage/A.h", "#include <sys/stat.h>", True),
        ("storage/A.cpp", "#include <windows.h>", True),
        ("storage/A.cpp", "#include <io.h>", True),
        ("storage/OsFile.h", "#include <unistd.h>", True),
        ("storage/sub/OsFilePosix.cpp", "#include <unistd.h>", True),
        ("storage/OsFilePosix.cpp", "#include <sys/stat.h>", False),
        ("storage/OsFileWindows.cpp", "#include <windows.h>", False),
        ("storage/OsFilePosix.cpp", "#include <QFile>", True),
        ("core/OsFilePosix.cpp", "#include <unistd.h>", True),
        ("platform/A.cpp", "#include <QWidget>", False),
        ("platform/A.cpp", '#include "app/MainWindow.h"', True),
        ("platform/A.cpp", '#include "sheet/TankPage.h"', True),
        ("sheet/A.cpp", '#include "platform/Desktop.h"', False),
        ("sheet/sub/A.cpp", '  #  include "app/ReefwickApp.h"', True),
        ("tools/A.cpp", '#include "storage/TankFile.h"', False),
        ("tools/A.cpp", '#include "sheet/TankDocument.h"', True),
        ("tools/A.cpp", '#include "app/ReefwickApp.h"', True),
        ("app/A.cpp", '#include "sheet/TankSheet.h"', False),
        ("log/A.cpp", "#include <QSqlQuery>", False),
        ("log/A.cpp", '#include "core/TankLog.h"', False),
        ("log/A.cpp", '#include "platform/Desktop.h"', True),
        ("log/A.cpp", '#include "app/MainWindow.h"', True),
        ("platform/A.cpp", '#include "log/LogStore.h"', True),
        ("tools/A.cpp", '#include "log/LogStore.h"', False),
        ("app/A.cpp", '#include "log/LogStore.h"', False),
    ]
    failures = 0
    for where, line, wrong in cases:
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, where)
            os.makedirs(os.path.dirname(path))
            with open(path, "w", encoding="utf-8") as source:
                source.write("#pragma once\n" + line + "\n")
            found = check(root)
            if bool(found) != wrong:
                failures += 1
                print(f"{where}: {line!r}: expected {'a problem' if wrong else 'none'}, got {found}")
    print(f"{len(cases) - failures} of {len(cases)} rule cases as expected")
    return failures == 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
