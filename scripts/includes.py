#!/usr/bin/env python3
"""Checks how the game's sources include one another and the libraries, and fails on what breaks the layers:
- a folder of src/ that has no rank;
- an include of a folder of a higher rank, or of a library that belongs to one;
- a library that only the engine may see, included outside the engine;
- a library included with quotes, or a header of src/ included with angle brackets;
- an include that names neither a file of src/ nor a library of the list;
- a ring of #include among the headers of src/.
Usage: scripts/includes.py [source folder, src by default]"""

import re
import sys
from pathlib import Path

# The ranks, from the ground up, as docs/architecture.md draws them. A file may include its own rank and those below.
RANKS = [
    ["engine/base"],
    ["engine/scene", "engine/animation", "engine/collision"],
    ["engine/app", "engine/render", "engine/movie", "engine/audio"],
    ["core/framework"],
    # The match's managers call one another, and the records they share are read and written on every side.
    ["core/config", "core/sound", "core/app", "input", "world", "characters", "behaviors", "match", "Obstacle", "InGameUI"],
    ["Shell"],
    ["app", "main"],  # main: the files at the top of src/
]
RANK = {folder: rank for rank, folders in enumerate(RANKS) for folder in folders}

# The libraries of the game, by the names their headers are included under. Each that only the engine may see
# belongs to the engine folder that does its job, and ranks as that folder does; the others may be used anywhere.
LIBRARIES = [
    ("SDL2", r"SDL2?/|SDL\w*\.h$", "engine/app"),
    ("X11", r"X11/", "engine/app"),
    ("OpenGL", r"(epoxy|GL|GLES\d*|EGL|KHR)/", "engine/render"),
    ("GLM", r"glm/", None),
    ("tinygltf", r"tiny_gltf\.h$", "engine/scene"),
    ("stb_image", r"stb/|stb_\w+\.h$", "engine/base"),
    ("libjpeg", r"(jpeglib|jerror|jconfig|jmorecfg)\.h$", "engine/base"),
    ("FreeType", r"ft2build\.h$|freetype2?/", "engine/movie"),
    ("Lua", r"(lua|lualib|lauxlib|luaconf)\.(h|hpp)$", "engine/movie"),
    ("Cairo", r"cairo(/|\.h$|-)", "engine/movie"),
    ("zlib", r"(zlib|zconf)\.h$", "engine/base"),
    ("OpenAL", r"AL/", "engine/audio"),
    ("libsndfile", r"sndfile\.hh?$", "engine/audio"),
    ("TinyXML", r"tinyxml\.h$", None),
    ("the operating system",
     r"(unistd|dlfcn|link|malloc|fcntl|pthread|poll|signal|dirent|pwd|spawn|termios)\.h$|sys/", "engine/app"),
]
LIBRARIES = [(name, re.compile(r"^(" + pattern + ")"), owner) for name, pattern, owner in LIBRARIES]

# What the media build, the tests and the benchmarks use, and the game never does.
NOT_IN_THE_GAME = re.compile(r"^(meshoptimizer\.h|fluidsynth|gtest/|gmock/|benchmark/)")

STANDARD = set(
    """algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
    climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg cstddef
    cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected filesystem format
    forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
    list locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
    scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
    string_view syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility
    valarray variant vector version assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h
    signal.h stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h wchar.h wctype.h""".split()
)

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:<([^>]+)>|"([^"]+)"|(\w+))')


def read_includes(path):
    """Yields (line number, '<', '"' or 'macro', name) for each #include of a file."""
    with open(path, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                angled, quoted, macro = match.groups()
                if angled:
                    yield number, "<", angled
                elif quoted:
                    yield number, '"', quoted
                else:
                    yield number, "macro", macro


def folder_of(root, path):
    """The folder whose rank a file of src/ takes: a subfolder of engine and core, else its top folder."""
    parts = path.relative_to(root).parts
    if len(parts) == 1:
        return "main"
    if parts[0] in ("engine", "core") and len(parts) > 2:
        return f"{parts[0]}/{parts[1]}"
    return parts[0]


def library_of(name):
    """(library, the engine folder it belongs to or None) for a header name, or None when no library has it."""
    for library, pattern, owner in LIBRARIES:
        if pattern.match(name):
            return library, owner
    return None


def resolve(root, source, name, quoted):
    """The file of src/ that an include names: a quoted name beside the includer first, then from the root."""
    candidates = ([source.parent / name] if quoted else []) + [root / name]
    for candidate in candidates:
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


class Checker:
    def __init__(self, root):
        self.root = root
        self.top_folders = {p.name for p in root.iterdir() if p.is_dir()}
        self.sources = sorted(p.resolve() for p in root.rglob("*") if p.suffix in (".h", ".cpp"))
        self.headers = {source: set() for source in self.sources if source.suffix == ".h"}
        self.faults = []
        self.unranked = set()

    def fault(self, source, number, text):
        self.faults.append(f"{source.relative_to(self.root)}:{number}: {text}")

    def run(self):
        for source in self.sources:
            folder = folder_of(self.root, source)
            if folder not in RANK:
                if folder not in self.unranked:
                    self.unranked.add(folder)
                    self.faults.append(f"{folder}: a folder of the game that has no rank")
                continue
            for number, kind, name in read_includes(source):
                self.check(source, folder, number, kind, name)
        for ring in find_rings(self.headers):
            self.faults.append("a ring of includes: " + " -> ".join(str(p.relative_to(self.root)) for p in ring))
        return self.faults

    def check(self, source, folder, number, kind, name):
        shown = f"<{name}>" if kind == "<" else f'"{name}"' if kind == '"' else name
        if kind == "macro":
            # FreeType names its headers by macros, all of them after ft2build.h.
            if name.startswith("FT_"):
                self.check_library(source, folder, number, shown, ("FreeType", "engine/movie"))
            else:
                self.fault(source, number, f"{shown}: an include through a macro that cannot be followed")
            return
        target = resolve(self.root, source, name, kind == '"')
        ours = target is not None or Path(name).parts[0] in self.top_folders
        if ours:
            if kind == "<":
                self.fault(source, number, f"{shown} is a header of the game, to be included with quotes")
            if target is None:
                self.fault(source, number, f"{shown} names no file of the game")
                return
            self.check_rank(source, folder, number, shown, folder_of(self.root, target))
            if source.suffix == ".h" and target.suffix == ".h":
                self.headers[source].add(target)
            return
        library = library_of(name)
        if library is None and name in STANDARD:
            if kind == '"':
                self.fault(source, number, f"{shown} is a library header, to be included with angle brackets")
            return
        if NOT_IN_THE_GAME.match(name):
            self.fault(source, number, f"{shown} is not for the game: only the media build and the tests use it")
            return
        if library is None:
            self.fault(source, number, f"{shown} names neither a file of the game nor a library of the list")
            return
        if kind == '"':
            self.fault(source, number, f"{shown} is a header of {library[0]}, to be included with angle brackets")
        self.check_library(source, folder, number, shown, library)

    def check_library(self, source, folder, number, shown, library):
        name, owner = library
        if owner is None:
            return
        if not folder.startswith("engine/"):
            self.fault(source, number, f"{shown}: only the engine may see {name}")
        else:
            self.check_rank(source, folder, number, f"{shown} of {name}", owner)

    def check_rank(self, source, folder, number, shown, target_folder):
        if target_folder in RANK and RANK[target_folder] > RANK[folder]:
            self.fault(source, number, f"{shown}: {folder} is below {target_folder}, and may not include it")


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src").resolve()
    checker = Checker(root)
    faults = checker.run()
    for fault in faults:
        print(fault)
    headers = len(checker.headers)
    print(f"{headers} headers and {len(checker.sources) - headers} sources read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
