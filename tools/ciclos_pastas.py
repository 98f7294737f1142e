#!/usr/bin/env python3
"""Fails on any include between folders under src/ that goes against the layer order.

The order is the table in README.md's "How the code is laid out", lowest first: a
folder may include only folders listed before it. That table is the one place the
order is written; a folder under src/ missing from it fails too, so a new folder
has to be given its place. Include cycles are reported on their own, as they were
before the order was checked.

Usage: ciclos_pastas.py [SRC [README]]  (defaults: the tree's src/ and README.md)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
SECAO = "## How the code is laid out"
LINHA_TABELA = re.compile(r"^\|\s*`([^`/]+)/`\s*\|")


def ordem_do_readme(readme: Path):
    """The folders of the layer table, lowest first."""
    linhas = readme.read_text(encoding="utf-8").splitlines()
    try:
        inicio = linhas.index(SECAO)
    except ValueError:
        raise SystemExit(f"{readme}: no section '{SECAO}' with the layer table")
    ordem = []
    for linha in linhas[inicio + 1:]:
        if linha.startswith("## "):
            break
        achado = LINHA_TABELA.match(linha)
        if achado:
            ordem.append(achado.group(1))
    if not ordem:
        raise SystemExit(f"{readme}: the section '{SECAO}' has no layer table")
    return ordem


def includes(src: Path, pastas):
    """(folder, file, line number, included folder, line) for each include into another folder."""
    for pasta in sorted(pastas):
        for arquivo in sorted((src / pasta).rglob("*")):
            if arquivo.suffix not in (".h", ".cpp", ".hpp", ".inc"):
                continue
            texto = arquivo.read_text(encoding="utf-8", errors="replace")
            for numero, linha in enumerate(texto.splitlines(), 1):
                achado = INCLUDE.match(linha)
                if achado and achado.group(1) in pastas and achado.group(1) != pasta:
                    yield pasta, arquivo, numero, achado.group(1), linha.strip()


def main():
    raiz = Path(__file__).resolve().parent.parent
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "src"
    readme = Path(sys.argv[2]) if len(sys.argv) > 2 else src.resolve().parent / "README.md"
    ordem = ordem_do_readme(readme)
    posicao = {pasta: i for i, pasta in enumerate(ordem)}
    pastas = {p.name for p in src.iterdir() if p.is_dir()}
    faltas = 0

    for pasta in sorted(pastas - set(ordem)):
        print(f"src/{pasta}/ is not in the layer table of {readme.name}: give it its place in the order")
        faltas += 1

    for pasta, arquivo, numero, alvo, linha in includes(src, pastas):
        if pasta in posicao and alvo in posicao and posicao[alvo] > posicao[pasta]:
            nome = arquivo.relative_to(src.parent) if arquivo.is_relative_to(src.parent) else arquivo
            print(f"{nome}:{numero}: {linha}: {pasta}/ may not include {alvo}/, "
                  f"which comes after it in the layer order ({' < '.join(ordem)})")
            faltas += 1

    return 1 if faltas else 0


if __name__ == "__main__":
    sys.exit(main())
