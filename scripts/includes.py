#!/usr/bin/env python3
"""Checks how the game's sources include one another, and fails on what breaks the layers:
- a ring of #include among the headers of src/;
- an engine file that includes a game header;
- a game file that includes a library that only the engine may see (SDL, X11, OpenGL, OpenAL, Lua,
  Cairo, FreeType, glTF).
Usage: scripts/includes.py [source folder, src by default]"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# The libraries behind the platform layer, by the names their headers are included under.
ENGINE_ONLY = re.compile(r"^(SDL|X11/|GL/|GLES|EGL/|epoxy/|AL/|lua|lauxlib|lualib|cairo|ft2build|freetype|tiny_gltf)")
FREETYPE_MACRO = re.compile(r"^\s*#\s*include\s+FT_")


def read_includes(path):
    """Yields (line number, '<' or '"', name) for each #include of a file, and ('FT', ...) for FreeType's macros."""
    with open(path, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)
            elif FREETYPE_MACRO.match(line):
                yield number, "<", "freetype"


def resolve(root, source, name):
    """The file of src/ that a quoted include names: beside the includer first, then from the root."""
    for candidate in (source.parent / name, root / name):
        if candidate.is_file():
            return candidate.resolve()
    return None


def find_rings(graph):
    """Returns one ring for each strongly connected group of headers that include one another."""
    index, low, stack, on_stack, rings = {}, {}, [], set(), []

    def visit(start):
        # An iterative Tarjan walk: the include graph is deep enough to trouble Python's recursion limit.
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1 or node in graph[node]:
                    rings.append(ring_through(graph, set(group), min(group)))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return rings


def ring_through(graph, group, start):
    """The shortest path from start back to itself inside one group, found breadth first."""
    came_from, frontier = {start: None}, [start]
    while frontier:
        following = []
        for node in frontier:
            for child in sorted(graph[node] & group):
                if child == start:
                    path = [node]
                    while came_from[path[-1]] is not None:
                        path.append(came_from[path[-1]])
                    return list(reversed(path)) + [start]
                if child not in came_from:
                    came_from[child] = node
                    following.append(child)
        frontier = following
    return [start, start]


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src").resolve()
    engine = root / "engine"
    sources = sorted(p.resolve() for p in root.rglob("*") if p.suffix in (".h", ".cpp"))
    headers = {}
    faults = []

    for source in sources:
        in_engine = engine in source.parents
        where = source.relative_to(root)
        if source.suffix == ".h":
            headers[source] = set()
        for number, kind, name in read_includes(source):
            if kind == "<":
                if not in_engine and ENGINE_ONLY.match(name):
                    faults.append(f"{where}:{number}: only the engine may include <{name}>")
                continue
            target = resolve(root, source, name)
            if target is None:
                continue
            if in_engine and engine not in target.parents:
                faults.append(f"{where}:{number}: the engine includes the game's \"{name}\"")
            if source.suffix == ".h" and target.suffix == ".h":
                headers[source].add(target)

    for ring in find_rings(headers):
        faults.append("a ring of includes: " + " -> ".join(str(p.relative_to(root)) for p in ring))

    for fault in faults:
        print(fault)
    print(f"{len(headers)} headers and {len(sources) - len(headers)} sources read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
