#!/usr/bin/env python3
"""Fails when two game folders under src/ include each other, directly or round a loop.

Each folder is one subsystem; an include from src/a/... of "b/..." is an edge a -> b.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/', re.M)


def arestas(src: Path):
    pastas = {p.name for p in src.iterdir() if p.is_dir()}
    grafo = {p: set() for p in pastas}
    for pasta in pastas:
        for arquivo in (src / pasta).rglob("*"):
            if arquivo.suffix not in (".h", ".cpp", ".hpp"):
                continue
            for alvo in INCLUDE.findall(arquivo.read_text(errors="replace")):
                if alvo in pastas and alvo != pasta:
                    grafo[pasta].add(alvo)
    return grafo


def ciclos(grafo):
    """Strongly connected groups of more than one folder (Tarjan)."""
    indice, baixo, pilha, na_pilha, grupos = {}, {}, [], set(), []

    def visitar(v):
        indice[v] = baixo[v] = len(indice)
        pilha.append(v)
        na_pilha.add(v)
        for w in sorted(grafo[v]):
            if w not in indice:
                visitar(w)
                baixo[v] = min(baixo[v], baixo[w])
            elif w in na_pilha:
                baixo[v] = min(baixo[v], indice[w])
        if baixo[v] == indice[v]:
            grupo = []
            while True:
                w = pilha.pop()
                na_pilha.discard(w)
                grupo.append(w)
                if w == v:
                    break
            if len(grupo) > 1:
                grupos.append(sorted(grupo))

    for v in sorted(grafo):
        if v not in indice:
            visitar(v)
    return grupos


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    grafo = arestas(src)
    achados = ciclos(grafo)
    for grupo in achados:
        membros = set(grupo)
        ligacoes = sorted(f"{a} -> {b}" for a in grupo for b in grafo[a] if b in membros)
        print("include cycle between folders " + ", ".join(grupo) + ": " + "; ".join(ligacoes))
    return 1 if achados else 0


if __name__ == "__main__":
    sys.exit(main())
