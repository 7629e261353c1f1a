#!/usr/bin/python3
"""Serves the web build's folder on this machine only, with the types a browser needs.

    tools/web_serve.py FOLDER [PORT] [--encodings br,gzip] [--log FILE]

Prints the page's address once it listens (port 8080 by default; 0 picks a free one). Where the
build has put a brotli (.br) or gzip (.gz) copy beside a file, a browser that accepts that
encoding gets the copy, with its Content-Encoding; --encodings names the encodings offered, in
order of preference ("" for none). --log appends a line of JSON for each response: the path, its
status, its encoding and the bytes of its body. Every answer asks the browser to revalidate its
copy, as the file names stay the same from one build to the next.
"""
import argparse
import email.utils
import functools
import http
import http.server
import json
import os
import sys
import threading
import urllib.parse


# This machine only: nothing outside it can reach the game's server.
HOST = "127.0.0.1"
SUFFIXES = {"br": ".br", "gzip": ".gz"}


def address(port):
    """The page's address on this machine."""
    return urllib.parse.urlunsplit(("http", f"{HOST}:{port}", "/", "", ""))


def accepted(header):
    """The content codings a browser's Accept-Encoding takes (those with a quality above 0)."""
    taken = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
    }

    def __init__(self, *args, encodings=(), log=None, **kwargs):
        self.encodings, self.log = encodings, log
        super().__init__(*args, **kwargs)

    def handle_one_request(self):
        self.has_copies, self.encoding, self.status, self.body_bytes = False, "identity", None, 0
        super().handle_one_request()
        if self.log and self.status is not None:
            self.log.write({"path": self.path, "status": self.status, "encoding": self.encoding,
                            "bytes": self.body_bytes})

    def copies(self, path):
        """The compressed copies beside a file, by encoding, that are not older than it."""
        found = {}
        for encoding, suffix in SUFFIXES.items():
            copy = path + suffix
            if os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
                found[encoding] = copy
        return found

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        copies = self.copies(path)
        self.has_copies = bool(copies)
        taken = accepted(self.headers.get("Accept-Encoding"))
        encoding = next((e for e in self.encodings if e in copies and e in taken), None)
        if encoding is None:
            return super().send_head()
        self.encoding = encoding
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since and not self.headers.get("If-None-Match"):
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        body = open(copies[encoding], "rb")  # noqa: SIM115 - the base class's copyfile closes it
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return body

    def end_headers(self):
        if self.has_copies:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def copyfile(self, source, outputfile):
        super().copyfile(source, outputfile)
        self.body_bytes = source.tell()

    def log_request(self, code="-", size="-"):
        self.status = int(code)

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class RequestLog:
    """Lines of JSON appended to a file, one per response, from the server's threads."""

    def __init__(self, path):
        self.path, self.lock = path, threading.Lock()

    def write(self, entry):
        with self.lock, open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=8080)
    parser.add_argument("--encodings", default="br,gzip")
    parser.add_argument("--log")
    args = parser.parse_args()
    encodings = [e for e in args.encodings.split(",") if e]
    unknown = [e for e in encodings if e not in SUFFIXES]
    if unknown:
        sys.exit(f"unknown encoding {unknown[0]!r}: br and gzip are served")
    handler = functools.partial(Handler, directory=args.folder, encodings=encodings,
                                log=RequestLog(args.log) if args.log else None)
    with http.server.ThreadingHTTPServer((HOST, args.port), handler) as server:
        print("Rundfang:", address(server.server_address[1]), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
