"""Serves the game's page (build/web/site) on 127.0.0.1, compressed as a web host would, with one line.

Usage: serve.py SITE_FOLDER [PORT]   (port 0 picks a free one; the line names the address either way)
"""
import functools
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
}
# Compressing a file once per version is enough: the cache is keyed by path, size and date.
_compressed = {}
_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, format, *args):  # one line at start, nothing per request
        pass

    def list_directory(self, path):
        # Folders are not listed: the page knows the files it asks for.
        self.send_error(404)
        return None

    def end_headers(self):
        # The page checks for a new build on every visit; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        try:
            stat = os.stat(path)
        except OSError:
            return super().send_head()
        body = _gzipped(path, stat)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return _Body(body)


def _gzipped(path, stat):
    key = (path, stat.st_size, stat.st_mtime_ns)
    with _lock:
        body = _compressed.get(key)
    if body is None:
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=6)
        with _lock:
            _compressed[key] = body
    return body


def _warm(site):
    """Compresses the page and its code before the first visit, as a host serving them ready-made would."""
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if os.path.isfile(path):
            _gzipped(path, os.stat(path))


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8021
    _warm(site)
    handler = functools.partial(Handler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Vorkal is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
