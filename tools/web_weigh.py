#!/usr/bin/python3
"""What weighs in a linked WebAssembly program: its sections, its code by library and by object
file, and the data of the object files it was linked from.

    web_weigh.py WASM SYMBOLS FOLDER...

SYMBOLS is emscripten's symbol map of WASM (link option --emit-symbol-map: "index:name" per
function, the names demangled). Each function is traced by its name to the archive member that
defines it among the static libraries and objects under the folders (llvm-nm), searched in the
order given, and its body's bytes are summed by library; the brotli column compresses each
library's function bodies alone, an estimate of its share of the download. Data cannot be traced
by name: the object files' larger data segments are looked for in the program's data.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

SECTION_NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
                 6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
                 12: "data count", 13: "tag"}
# Emscripten's prebuilt C and C++ libraries come in variants (threads, sanitizers, debugging);
# the program links the plain ones.
RUNTIME_VARIANT = re.compile(r"-(mt|asan|lsan|ubsan|debug|ww)\b|san_|_rt")


def leb(data, at):
    """An unsigned LEB128 number at `at`: its value and the position after it."""
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def sections(data):
    at, out = 8, []
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        out.append((kind, body, size))
        at = body + size
    return out


def imported_functions(data, body):
    count, at = leb(data, body)
    functions = 0
    for _ in range(count):
        for _ in range(2):                      # module and field names
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:                           # function: its type
            _, at = leb(data, at)
            functions += 1
        elif kind in (1, 2):                    # table (element type first) or memory: limits
            at += 1 if kind == 1 else 0
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 3:                         # global: type and mutability
            at += 2
        elif kind == 4:                         # tag: attribute and type
            _, at = leb(data, at + 1)
    return functions


def function_bodies(data, body):
    count, at = leb(data, body)
    bodies = []
    for _ in range(count):
        size, start = leb(data, at)
        bodies.append(data[start:start + size])
        at = start + size
    return bodies


def symbol_map(path):
    """Function index -> demangled name; the map writes bytes outside a C name as \\xx."""
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            index, _, name = line.rstrip("\n").partition(":")
            names[int(index)] = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    return names


def libraries(folders):
    found = []
    for folder in folders:
        for root, _, names in sorted(os.walk(folder)):
            found += [os.path.join(root, n) for n in sorted(names)
                      if n.endswith((".a", ".o")) and not RUNTIME_VARIANT.search(n)]
    return found


def member_of(place):
    """llvm-nm's and llvm-objdump's "lib.a:member.o" or "lib.a(member.o)": library and member."""
    match = re.match(r"(.*?)(?:[:(]([^:()]+?)\)?)?$", place)
    return os.path.basename(match.group(1)), match.group(2) or ""


def definitions(paths):
    """Demangled name -> (library, member) of the first definition found."""
    defined = {}
    for path in paths:
        result = subprocess.run(["llvm-nm", "-C", "--defined-only", "-A", path], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            place, _, rest = line.partition(": ")
            fields = rest.split(" ", 2)
            if len(fields) == 3 and fields[1] in "TtWw":
                defined.setdefault(fields[2], member_of(place))
    return defined


def segments(data, body):
    """The bytes of each segment of a data section."""
    count, at = leb(data, body)
    out = []
    for _ in range(count):
        flags, at = leb(data, at)
        if flags == 2:
            _, at = leb(data, at)
        if flags in (0, 2):                     # an active segment's offset: one constant
            at += 1
            _, at = leb(data, at)
            at += 1
        size, at = leb(data, at)
        out.append(data[at:at + size])
        at += size
    return out


def objects(paths, scratch):
    """(library, member) and the bytes of every object file, archive members unpacked."""
    for path in paths:
        if path.endswith(".o"):
            with open(path, "rb") as f:
                yield member_of(path), f.read()
            continue
        folder = os.path.join(scratch, str(abs(hash(path))))
        os.makedirs(folder)
        subprocess.run(["llvm-ar", "x", os.path.abspath(path)], cwd=folder, check=True)
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                yield (os.path.basename(path), name), f.read()
        shutil.rmtree(folder)


def found_in(blob, program_data):
    """Whether a segment is in the program: most of five pieces of it, leaving out pieces of one
    byte repeated (zeros are everywhere, and the optimiser drops long runs of them)."""
    pieces = [blob[at:at + 64] for at in range(0, len(blob) - 63, max(1, (len(blob) - 64) // 4))][:5]
    pieces = [p for p in pieces if len(set(p)) > 1]
    return bool(pieces) and 2 * sum(p in program_data for p in pieces) > len(pieces)


def stored(blob):
    """The bytes of a segment that the program stores: long runs of zeros are left out."""
    return len(blob) - sum(len(run) for run in re.findall(rb"\0{16,}", blob))


def data_in_program(paths, program_data):
    """(library, member) -> its data segments of 1 KiB or more that are found in the program's
    data; the smaller ones (strings, small tables) are too many to look for."""
    found, seen = collections.defaultdict(list), set()
    with tempfile.TemporaryDirectory() as scratch:
        for key, data in objects(paths, scratch):
            if data[:4] != b"\0asm":
                continue
            for blob in (b for kind, body, _ in sections(data) if kind == 11 for b in segments(data, body)):
                # The same data in another library (a variant of the C library) counts once.
                if len(blob) >= 1024 and blob not in seen and found_in(blob, program_data):
                    seen.add(blob)
                    found[key].append(blob)
    return found


def brotli_size(blob):
    return len(subprocess.run(["brotli", "-q", "11", "-c"], input=blob, capture_output=True, check=True).stdout)


def mb(n):
    return f"{n / 1e6:6.2f} MB"


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    wasm, symbols, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(wasm, "rb") as f:
        data = f.read()
    found = sections(data)
    print(f"sections of {os.path.basename(wasm)}, {mb(len(data))}:")
    for kind, _, size in sorted(found, key=lambda s: -s[2])[:4]:
        print(f"  {SECTION_NAMES.get(kind, kind):44} {mb(size)}")
    imports = next((imported_functions(data, body) for kind, body, _ in found if kind == 2), 0)
    bodies = next(function_bodies(data, body) for kind, body, _ in found if kind == 10)
    names = symbol_map(symbols)
    paths = libraries(folders)
    defined = definitions(paths)

    by_library = collections.defaultdict(list)
    by_member = collections.Counter()
    for i, blob in enumerate(bodies):
        library, member = defined.get(names.get(imports + i, ""), ("(not traced)", ""))
        by_library[library].append(blob)
        by_member[(library, member)] += len(blob)
    total = sum(len(b) for b in bodies)
    print(f"code by library, {len(bodies)} functions, {mb(total)} (brotli: each library's code alone):")
    for library, blobs in sorted(by_library.items(), key=lambda item: -sum(map(len, item[1]))):
        raw = sum(map(len, blobs))
        if raw >= total / 200:
            print(f"  {library:44} {mb(raw)} {raw / total:6.1%}   brotli {mb(brotli_size(b''.join(blobs)))}")
    print("largest object files' code:")
    for (library, member), raw in by_member.most_common(12):
        print(f"  {library + ' ' + member:44} {mb(raw)}")

    program_data = b"".join(b for kind, body, _ in found if kind == 11 for b in segments(data, body))
    found_data = data_in_program(paths, program_data)
    by_data_library = collections.defaultdict(list)
    for (library, _), blobs in found_data.items():
        by_data_library[library] += blobs
    traced = sum(stored(b) for blobs in found_data.values() for b in blobs)
    print(f"data by library, {mb(traced)} in pieces of 1 KiB or more, of the program's "
          f"{mb(len(program_data))} (brotli: each library's data alone):")
    for library, blobs in sorted(by_data_library.items(), key=lambda item: -sum(map(stored, item[1])))[:8]:
        print(f"  {library:44} {mb(sum(map(stored, blobs)))}           brotli {mb(brotli_size(b''.join(blobs)))}")
    print("largest data by object file:")
    for (library, member), blobs in sorted(found_data.items(), key=lambda item: -sum(map(stored, item[1])))[:12]:
        print(f"  {library + ' ' + member:44} {mb(sum(map(stored, blobs)))}")

if __name__ == "__main__":
    main()
