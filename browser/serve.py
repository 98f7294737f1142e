#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1. Usage: serve.py SITE_DIR [--port N] (0: any free port)

A file with a compressed copy beside it (NAME.br, NAME.gz, made at build time) is
sent as that copy when the browser accepts its encoding, brotli first. Files asked
for under the build's name (?v=...) never change and may be cached for good; the
page, its worker and the rest are checked again on every visit."""
import argparse
import email.utils
import functools
import http.server
import os
import sys
import urllib.parse

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
LONG_CACHE = "public, max-age=31536000, immutable"


def accepted(header):
    """The encodings an Accept-Encoding header allows (q above 0), lowercased."""
    allowed = {}
    for part in (header or "").split(","):
        token, _, params = part.strip().partition(";")
        token = token.strip().lower()
        if not token:
            continue
        q = 1.0
        for p in params.split(";"):
            name, _, value = p.strip().partition("=")
            if name.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        allowed[token] = q
    star = allowed.get("*", 0.0)
    return {e for e, _ in ENCODINGS if allowed.get(e, star) > 0}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".json": "application/json"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        encoding, served = None, path
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        try:
            f = open(served, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        try:
            st = os.fstat(f.fileno())
            modified = email.utils.formatdate(st.st_mtime, usegmt=True)
            since = self.headers.get("If-Modified-Since")
            if since and not self.headers.get("If-None-Match"):
                try:
                    if email.utils.parsedate_to_datetime(since).timestamp() >= int(st.st_mtime):
                        self.send_response(304)
                        self.send_caching(path)
                        self.end_headers()
                        f.close()
                        return None
                except (TypeError, ValueError, IndexError, OverflowError):
                    pass
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(st.st_size))
            self.send_header("Last-Modified", modified)
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_caching(path)
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def send_caching(self, path):
        # Every file that has compressed copies differs by Accept-Encoding.
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            self.send_header("Vary", "Accept-Encoding")
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        self.send_header("Cache-Control", LONG_CACHE if query.get("v") else "no-cache")
        self.caching_sent = True

    def end_headers(self):
        if not getattr(self, "caching_sent", False):
            # Errors, redirects and listings: never kept.
            self.send_header("Cache-Control", "no-cache")
        # A kept-alive connection's next reply decides afresh.
        self.caching_sent = False
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build of labirinto.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    options = parser.parse_args()
    if not 0 <= options.port < 65536:
        parser.error(f"--port {options.port}: not a port number")
    handler = functools.partial(Handler, directory=options.site)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as e:
        sys.exit(f"web: cannot serve on port {options.port}: {e.strerror}")
    print(f"labirinto: serving the game on http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
