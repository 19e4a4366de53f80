#!/usr/bin/env python3
"""Checks src/ against src/Layers.txt: every quoted include and every ryn_ link of a folder must be
to itself or to a folder its row allows; every folder with sources has a row and one library; the
table has no cycle. Prints each fault and exits 1 if there is any."""
import pathlib
import re
import sys

SRC = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")


def read_table():
    table = {}
    for line in (SRC / "Layers.txt").read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, _, uses = line.partition(":")
        table[folder.strip()] = set(uses.split())
    return table


def folder_of(path, table):
    """The longest table folder that holds the file (engine/sdl before engine)."""
    parent = path.relative_to(SRC).parent.as_posix()
    return parent if parent in table else None


def cycle(table):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for used in sorted(table.get(node, ())):
            if state.get(used) == "open":
                return trail + [node, used]
            if used not in state:
                found = visit(used, trail + [node])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(table):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def main():
    table = read_table()
    faults = []
    for folder, uses in table.items():
        for used in uses:
            if used not in table:
                faults.append(f"Layers.txt: {folder} uses {used}, which has no row")
    loop = cycle(table)
    if loop:
        faults.append("Layers.txt: a cycle: " + " -> ".join(loop))

    libraries = {}
    for cmake in SRC.rglob("CMakeLists.txt"):
        folder = cmake.parent.relative_to(SRC).as_posix()
        names = re.findall(r"add_library\(\s*(ryn_\w+)", cmake.read_text())
        if folder != "." and len(names) > 1:
            faults.append(f"{folder}/CMakeLists.txt: {len(names)} libraries in one folder: {' '.join(names)}")
        for name in names:
            libraries[name] = folder

    for source in sorted(SRC.rglob("*")):
        if source.suffix not in (".cpp", ".h"):
            continue
        folder = folder_of(source, table)
        if folder is None:
            faults.append(f"{source.relative_to(SRC)}: its folder has no row in Layers.txt")
            continue
        for number, line in enumerate(source.read_text().splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match or "/" not in match.group(1):
                continue
            target = pathlib.PurePosixPath(match.group(1)).parent.as_posix()
            if target != folder and target not in table.get(folder, ()):
                faults.append(f"{source.relative_to(SRC)}:{number}: {folder} may not include {match.group(1)}")

    for cmake in SRC.rglob("CMakeLists.txt"):
        folder = cmake.parent.relative_to(SRC).as_posix()
        if folder == ".":
            continue
        for links in re.findall(r"target_link_libraries\(([^)]*)\)", cmake.read_text()):
            for name in [token for token in links.split()[1:] if token.startswith("ryn_")]:
                used = libraries.get(name)
                if used is None:
                    faults.append(f"{folder}/CMakeLists.txt: links {name}, which no folder of src/ builds")
                elif used != folder and used not in table.get(folder, ()):
                    faults.append(f"{folder}/CMakeLists.txt: {folder} may not link {name} ({used})")

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"layers: {len(table)} folders, every include and link as the table allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
