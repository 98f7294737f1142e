#!/usr/bin/env python3
"""Finishes the built page in SITE: names the build, writes index.html and sw.js from
their sources with that name, the files' sizes and the page's own texts, and
compresses what is served (gzip always, brotli when the module or the command is
there), so the server sends the compressed copy as it is.

Usage: pagina.py SITE WEB_SOURCES TEXTS_JSON
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

BUILD_FILES = ["labirinto.js", "labirinto.wasm", "labirinto.data"]
PAGE_FILES = ["index.html", "sw.js", "manifest.webmanifest"]


def brotli_of(data):
    """The brotli copy of data, or None without a brotli encoder on this machine."""
    try:
        import brotli  # python3-brotli
        return brotli.compress(data, quality=11)
    except ImportError:
        pass
    tool = shutil.which("brotli")
    if not tool:
        return None
    return subprocess.run([tool, "-q", "11", "-c"], input=data, stdout=subprocess.PIPE, check=True).stdout


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def compress(site, name, sizes, warned):
    path = os.path.join(site, name)
    with open(path, "rb") as f:
        data = f.read()
    gz = gzip.compress(data, compresslevel=9, mtime=0)
    write(path + ".gz", gz)
    entry = {"raw": len(data), "gz": len(gz)}
    br = brotli_of(data)
    if br is None:
        if os.path.exists(path + ".br"):
            os.remove(path + ".br")  # never a stale copy of an older build
        if not warned:
            print("pagina.py: no brotli encoder (package brotli or python3-brotli): gzip only", file=sys.stderr)
        warned = True
    else:
        write(path + ".br", br)
        entry["br"] = len(br)
    sizes[name] = entry
    return warned


def page_texts(path):
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    for key, texts in table.items():
        if not (isinstance(texts, list) and len(texts) == 3 and all(isinstance(t, str) and t for t in texts)):
            sys.exit(f"pagina.py: {path}: '{key}' needs its text in Portuguese, English and Spanish")
    return table


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, web, texts_path = sys.argv[1:]
    texts = page_texts(texts_path)
    digest = hashlib.sha256()
    for name in BUILD_FILES:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    for path in [os.path.join(web, name) for name in PAGE_FILES] + [texts_path]:
        with open(path, "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()[:12]

    sizes = {}
    warned = False
    for name in BUILD_FILES:
        warned = compress(site, name, sizes, warned)

    with open(os.path.join(web, "index.html"), encoding="utf-8") as f:
        page = f.read()
    build = {"version": version, "files": sizes}
    for mark, value in (("/*@BUILD@*/{ version: 'dev', files: {} }", build), ("/*@TEXTOS@*/{}", texts)):
        if mark not in page:
            sys.exit(f"pagina.py: index.html lacks {mark}")
        page = page.replace(mark, json.dumps(value, ensure_ascii=False, sort_keys=True))
    write(os.path.join(site, "index.html"), page.encode("utf-8"))

    with open(os.path.join(web, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    if "@VERSION@" not in worker:
        sys.exit("pagina.py: sw.js lacks @VERSION@")
    write(os.path.join(site, "sw.js"), worker.replace("@VERSION@", version).encode("utf-8"))
    shutil.copyfile(os.path.join(web, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))

    for name in PAGE_FILES:
        warned = compress(site, name, sizes, warned)
    with open(os.path.join(site, "build.json"), "w", encoding="utf-8") as f:
        json.dump(build, f, indent=1, sort_keys=True)
        f.write("\n")
    print(f"labirinto: page {version}: " + ", ".join(
        f"{n} {sizes[n]['raw'] / 1e6:.2f} MB ({sizes[n].get('br', sizes[n]['gz']) / 1e6:.2f} compressed)"
        for n in BUILD_FILES))


if __name__ == "__main__":
    main()
