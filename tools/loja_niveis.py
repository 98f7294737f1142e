#!/usr/bin/env python3
"""Writes content/sprites/ui/shop_levels.txt: one sheet per shop attribute, a frame
per level, the entry's icon (from screens.txt) inside a ring of stars of which the
first `level` are lit. Run it again after changing an icon or a level count.
"""
import math
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
TELAS = RAIZ / "content/sprites/ui/screens.txt"
SAIDA = RAIZ / "content/sprites/ui/shop_levels.txt"

# sheet name, icon, levels (0 .. nivelMaximo)
FOLHAS = [("shop_fortitude_levels", "shop_fortitude", 4),
          ("shop_potencia_levels", "shop_potencia", 3),
          ("shop_celeridade_levels", "shop_celeridade", 10),
          ("shop_fortuna_levels", "shop_fortuna", 10)]
LADO = 32
RAIO = 14.0


def ler_icones():
    icones, nome, linhas = {}, None, []
    for linha in TELAS.read_text().splitlines():
        if linha.startswith("sprite "):
            nome, linhas = linha.split()[1], []
        elif linha == "end" and nome:
            icones[nome] = linhas
            nome = None
        elif nome:
            linhas.append(linha)
    return icones


def quadro(icone, estrelas, acesas):
    g = [["."] * LADO for _ in range(LADO)]
    off = (LADO - len(icone)) // 2
    for y, linha in enumerate(icone):
        for x, c in enumerate(linha):
            if c != ".":
                g[y + off][x + off] = c
    centro = (LADO - 1) / 2
    for i in range(estrelas):
        a = -math.pi / 2 + 2 * math.pi * i / estrelas  # from the top, clockwise on screen
        cx = round(centro + RAIO * math.cos(a))
        cy = round(centro + RAIO * math.sin(a))
        lit = i < acesas
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            x, y = cx + dx, cy + dy
            if 0 <= x < LADO and 0 <= y < LADO:
                if (dx, dy) == (0, 0):
                    g[y][x] = "w" if lit else "T"
                else:
                    g[y][x] = "Y" if lit else "o"
        # a lit star glows on its diagonals
        if lit:
            for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
                x, y = cx + dx, cy + dy
                if 0 <= x < LADO and 0 <= y < LADO and g[y][x] == ".":
                    g[y][x] = "d"
    return ["".join(r) for r in g]


def main():
    icones = ler_icones()
    saida = ["# shop pictures, one frame per level: the icon in a ring of stars, one lit",
             "# per level bought. Written by tools/loja_niveis.py from the icons in screens.txt.",
             "o ink", "s stone0", "S stone1", "t stone2", "T stone3", "q moss0", "g moss1", "G moss2",
             "R blood", "r red", "n orange", "d goldd", "Y gold", "W cream", "w white", "L lime", ""]
    for folha, icone, niveis in FOLHAS:
        estrelas = niveis - 1
        quadros = [quadro(icones[icone], estrelas, n) for n in range(niveis)]
        saida.append(f"sprite {folha} {LADO}x{LADO} frames={niveis} pivot={LADO // 2},{LADO // 2}")
        for y in range(LADO):
            saida.append("".join(q[y] for q in quadros))
        saida.append("end")
        saida.append("")
    SAIDA.write_text("\n".join(saida))


if __name__ == "__main__":
    main()
