#!/usr/bin/env python3
"""Fails the reference's build on Doxygen's warnings.

Every warning counts (a broken reference, a malformed comment), except that an
undocumented type or operation counts only in the header folders whose
documentation is complete: a folder joins that list once its last gap is
closed, and stays held to it from then on.

Usage: check_warnings.py WARNINGS_LOG HEADERS_ROOT COMPLETE_FOLDER...
"""

import re
import sys

WARNING = re.compile(r"^(?P<file>[^:\s][^:]*):(?P<line>\d+): warning: (?P<text>.*)$")
UNDOCUMENTED = re.compile(r"is not documented\.$")


def held_warnings(lines, headers_root, complete_folders):
    """The warnings that fail the build, with paths relative to the source tree,
    and the number of tolerated ones."""
    held = []
    tolerated = 0
    prefix = headers_root.rstrip("/") + "/"
    holding = False
    for line in lines:
        match = WARNING.match(line)
        if not match:
            if holding and line.strip():
                held[-1] += "\n" + line.rstrip()  # a held warning's continuation lines
            continue
        holding = False
        path = match["file"].removeprefix(prefix)
        in_complete = any(path.startswith(folder.rstrip("/") + "/") for folder in complete_folders)
        if UNDOCUMENTED.search(match["text"]) and not in_complete:
            tolerated += 1
            continue
        held.append(f"{path}:{match['line']}: warning: {match['text']}")
        holding = True
    return held, tolerated


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: check_warnings.py WARNINGS_LOG HEADERS_ROOT COMPLETE_FOLDER...")
    with open(sys.argv[1], encoding="utf-8") as log:
        held, tolerated = held_warnings(log.read().splitlines(), sys.argv[2], sys.argv[3:])
    for warning in held:
        print(warning, file=sys.stderr)
    if tolerated:
        print(f"docs: {tolerated} undocumented declarations outside the complete folders", file=sys.stderr)
    if held:
        sys.exit(f"docs: {len(held)} warnings")


if __name__ == "__main__":
    main()
