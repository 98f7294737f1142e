#!/usr/bin/env python3
"""Home-screen icons for the page: the hero's first idle frame facing down, on a
stone tile, scaled up by whole pixels. Usage: icons.py SPRITES_DIR OUT_DIR"""
import os
import struct
import sys
import zlib


def palette(path):
    colours = {}
    for line in open(path, encoding="utf-8"):
        words = line.split()
        if len(words) >= 2 and not words[0].startswith("#") and words[1].startswith("#") and len(words[1]) == 7:
            colours[words[0]] = tuple(int(words[1][i:i + 2], 16) for i in (1, 3, 5))
    return colours


def sprite(path, name, colours):
    """The first frame of `name` as rows of RGBA (None for clear)."""
    lines = open(path, encoding="utf-8").read().splitlines()
    keys = {}
    i = 0
    while i < len(lines):
        words = lines[i].split()
        if len(words) == 2 and len(words[0]) == 1 and words[1] in colours:
            keys[words[0]] = colours[words[1]]
        if words[:2] == ["sprite", name]:
            w, h = (int(v) for v in words[2].split("x"))
            rows = [lines[i + 1 + r][:w] for r in range(h)]
            return [[keys.get(c) for c in row] for row in rows]
        i += 1
    raise SystemExit(f"icons.py: no sprite {name} in {path}")


def png(path, pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sprites, out = sys.argv[1], sys.argv[2]
    colours = palette(os.path.join(sprites, "palette.txt"))
    hero = sprite(os.path.join(sprites, "hero", "hero.txt"), "hero_idle_down", colours)
    os.makedirs(out, exist_ok=True)
    back, rim = colours["stone1"], colours["ink"]
    for size in (192, 512):
        cells = 24  # the hero's 16x20 in the middle of a 24x24 tile
        scale = size // cells
        pad = (size - cells * scale) // 2
        pixels = [[back] * size for _ in range(size)]
        for y in range(size):
            for x in range(size):
                cx, cy = (x - pad) // scale, (y - pad) // scale
                if cx in (0, cells - 1) or cy in (0, cells - 1) or x < pad or y < pad or x >= size - pad or y >= size - pad:
                    pixels[y][x] = rim
                    continue
                hx, hy = cx - 4, cy - 2
                if 0 <= hy < len(hero) and 0 <= hx < len(hero[0]) and hero[hy][hx]:
                    pixels[y][x] = hero[hy][hx]
        png(os.path.join(out, f"icon-{size}.png"), pixels)


if __name__ == "__main__":
    main()
