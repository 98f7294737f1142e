#!/usr/bin/env python3
"""The hero's icon at the icon theme's sizes, drawn from the game's sprites by the
same code as the page's icons, and as SVG (one rect per run of same-coloured pixels).
Usage: theme_icons.py SPRITES_DIR OUT_DIR   (writes OUT_DIR/<N>x<N>/apps/labirinto.png and
OUT_DIR/scalable/apps/labirinto.svg)"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "browser"))
import icons  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def small(hero, size):
    """Below the tile's size the hero alone, trimmed to what he covers and centred;
    rows or columns beyond the size are dropped evenly (nearest pixel)."""
    rows = [y for y, row in enumerate(hero) if any(row)]
    cols = [x for x in range(len(hero[0])) if any(row[x] for row in hero)]
    h, w = rows[-1] - rows[0] + 1, cols[-1] - cols[0] + 1
    oh, ow = min(h, size), min(w, size)
    top, left = (size - oh) // 2, (size - ow) // 2
    pixels = [[None] * size for _ in range(size)]
    for y in range(oh):
        for x in range(ow):
            pixels[top + y][left + x] = hero[rows[0] + y * h // oh][cols[0] + x * w // ow]
    return pixels


def svg(path, cells):
    n = len(cells)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" viewBox="0 0 {n} {n}" '
           'shape-rendering="crispEdges">']
    for y, row in enumerate(cells):
        x = 0
        while x < n:
            end = x
            while end < n and row[end] == row[x]:
                end += 1
            r, g, b = row[x]
            out.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sprites, out = sys.argv[1], sys.argv[2]
    hero, colours = icons.hero_and_colours(sprites)
    cells = icons.tile(hero, colours)
    for size in SIZES:
        folder = os.path.join(out, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, "labirinto.png")
        if size < icons.TILE:
            icons.png(target, small(hero, size))
        else:
            icons.png(target, icons.scaled(cells, size, colours["ink"]))
    folder = os.path.join(out, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    svg(os.path.join(folder, "labirinto.svg"), cells)


if __name__ == "__main__":
    main()
