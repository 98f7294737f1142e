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
    """RGB, or RGBA when some pixel is clear (None)."""
    h, w = len(pixels), len(pixels[0])
    alpha = any(px is None for row in pixels for px in row)
    if alpha:
        pixels = [[px + (255,) if px else (0, 0, 0, 0) for px in row] for row in pixels]
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


TILE = 24  # the hero's 16x20 in the middle of a 24x24 stone tile with a dark rim


def hero_and_colours(sprites):
    colours = palette(os.path.join(sprites, "palette.txt"))
    return sprite(os.path.join(sprites, "hero", "hero.txt"), "hero_idle_down", colours), colours


def tile(hero, colours):
    """The icon at one pixel per sprite pixel: TILE rows of TILE colours."""
    back, rim = colours["stone1"], colours["ink"]
    cells = [[back] * TILE for _ in range(TILE)]
    for y in range(TILE):
        for x in range(TILE):
            if x in (0, TILE - 1) or y in (0, TILE - 1):
                cells[y][x] = rim
                continue
            hx, hy = x - 4, y - 2
            if 0 <= hy < len(hero) and 0 <= hx < len(hero[0]) and hero[hy][hx]:
                cells[y][x] = hero[hy][hx]
    return cells


def scaled(cells, size, rim):
    """cells scaled up by whole pixels to size x size, the spare margin in the rim colour."""
    scale = size // len(cells)
    pad = (size - len(cells) * scale) // 2
    pixels = [[rim] * size for _ in range(size)]
    for y in range(pad, pad + len(cells) * scale):
        for x in range(pad, pad + len(cells) * scale):
            pixels[y][x] = cells[(y - pad) // scale][(x - pad) // scale]
    return pixels


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sprites, out = sys.argv[1], sys.argv[2]
    hero, colours = hero_and_colours(sprites)
    os.makedirs(out, exist_ok=True)
    cells = tile(hero, colours)
    for size in (192, 512):
        png(os.path.join(out, f"icon-{size}.png"), scaled(cells, size, colours["ink"]))


if __name__ == "__main__":
    main()
