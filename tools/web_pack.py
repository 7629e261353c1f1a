#!/usr/bin/python3
"""Makes an assembled web page ready to serve: its offline worker and its compressed copies.

    tools/web_pack.py SITE

Writes SITE/rundfang-worker.js from packaging/web/rundfang-worker.js with the build's name and
the SHA-256 of every file of the page, then a brotli (.br) and a gzip (.gz) copy beside every
page file of text or code of at least 1 KiB (unless a copy holds the file already), for a server
to send to a browser that takes them. The build's name is a digest of the page's files and the worker's
code, so any change of them names a new build. Run again after any change in SITE.
"""
import hashlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATE = os.path.join(HERE, "..", "packaging", "web", "rundfang-worker.js")
WORKER = "rundfang-worker.js"
COPIES = {".br": ["brotli", "-q", "11", "-c"], ".gz": ["gzip", "-9", "-n", "-c"]}
UNPACK = {".br": ["brotli", "-d", "-c"], ".gz": ["gzip", "-d", "-c"]}
COMPRESSED = (".wasm", ".js", ".html", ".webmanifest", ".txt")
SMALLEST = 1024


def page_files(site):
    """The files a browser fetches: everything but the worker and the compressed copies."""
    return sorted(n for n in os.listdir(site)
                  if os.path.isfile(os.path.join(site, n)) and n != WORKER
                  and not n.endswith(tuple(COPIES)))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write_worker(site):
    files = {name: digest(os.path.join(site, name)) for name in page_files(site)}
    with open(TEMPLATE, encoding="utf-8") as f:
        template = f.read()
    # The worker's own code is part of the build: a new worker never takes an old one's cache.
    build = hashlib.sha256("".join(f"{n} {d}\n" for n, d in files.items()).encode()
                           + template.encode()).hexdigest()[:16]
    worker = template.replace("'@BUILD@'", json.dumps(build)).replace("@FILES@", json.dumps(files, indent=2))
    if "@BUILD@" in worker or "@FILES@" in worker:
        sys.exit(f"{TEMPLATE} has lost its build's markers")
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(worker)
    return build


def current(path, copy, suffix):
    """Whether a compressed copy holds exactly the file (a file's time may go back, as with
    cp -p, so only its content tells)."""
    if not os.path.exists(copy):
        return False
    unpacked = subprocess.run(UNPACK[suffix] + [copy], capture_output=True)
    with open(path, "rb") as f:
        return unpacked.returncode == 0 and unpacked.stdout == f.read()


def write_copies(site):
    """Compresses what changed since its copies were made, and drops copies of nothing. A copy is
    never older than its file: the server sends none that is."""
    wanted = {name for name in page_files(site) + [WORKER]
              if name.endswith(COMPRESSED) and os.path.getsize(os.path.join(site, name)) >= SMALLEST}
    for name in os.listdir(site):
        base, suffix = os.path.splitext(name)
        if suffix in COPIES and base not in wanted:
            os.remove(os.path.join(site, name))
    for name in sorted(wanted):
        path = os.path.join(site, name)
        for suffix, command in COPIES.items():
            if current(path, path + suffix, suffix):
                os.utime(path + suffix)
                continue
            with open(path + suffix + ".part", "wb") as out:
                subprocess.run(command + [path], stdout=out, check=True)
            os.replace(path + suffix + ".part", path + suffix)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    build = write_worker(site)
    write_copies(site)
    print(f"build {build}: the worker and the compressed copies written in {site}")


if __name__ == "__main__":
    main()
