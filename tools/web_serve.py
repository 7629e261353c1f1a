#!/usr/bin/python3
"""Serves the web build's folder on this machine only, with the types a browser needs.

    tools/web_serve.py FOLDER [PORT]      (port 8080 by default; 0 picks a free one)

Prints the page's address once it listens. The game's files are static: any web server that
sends .wasm as application/wasm serves them as well.
"""
import functools
import http.server
import sys
import urllib.parse


# This machine only: nothing outside it can reach the game's server.
HOST = "127.0.0.1"


def address(port):
    """The page's address on this machine."""
    return urllib.parse.urlunsplit(("http", f"{HOST}:{port}", "/", "", ""))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer((HOST, port), handler) as server:
        print("Rundfang:", address(server.server_address[1]), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
