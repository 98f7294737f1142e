#!/usr/bin/env python3
"""Lists every text key the game's code asks for, for --check-content.

Reads the sources under SRC and writes OUT: one `{"table", "key"},` line per key
named in the code as a table literal (a file of TEXTOS) passed as an argument and
followed by its key: a literal ("loja", "titulo"), a choice of literals
("loja", k ? "possui" : "nivel") or a list of literals ("loja", {"a", "b"}, "c").
A key built at run time is not listed; the records that name keys are checked
from the records themselves.

Usage: chaves_textos.py SRC TEXTOS OUT
"""
import os
import re
import sys

LITERAL = r'"([A-Za-z_][A-Za-z0-9_]*)"'


def chaves(fonte, tabelas):
    achadas = set()
    for m in re.finditer(r'([({,])\s*"([a-z][A-Za-z0-9_]*)"\s*,\s*', fonte):
        tabela = m.group(2)
        if tabela not in tabelas:
            continue
        resto = fonte[m.end():]
        lit = re.match(LITERAL + r'\s*([^\s])', resto)
        if lit and lit.group(2) != '+':
            achadas.add((tabela, lit.group(1)))
            continue
        escolha = re.match(r'[^,;(){}"]*\?\s*' + LITERAL + r'\s*:\s*' + LITERAL, resto)
        if escolha:
            achadas.update({(tabela, escolha.group(1)), (tabela, escolha.group(2))})
            continue
        lista = re.match(r'\{((?:\s*' + LITERAL + r'\s*,?)+)\}(\s*,\s*' + LITERAL + r')?', resto)
        if lista:
            for k in re.findall(LITERAL, lista.group(1)):
                achadas.add((tabela, k))
            if lista.group(lista.lastindex) and lista.group(3):
                achadas.add((tabela, re.search(LITERAL, lista.group(3)).group(1)))
    return achadas


def main():
    src, textos, saida = sys.argv[1:4]
    tabelas = {f[:-5] for f in os.listdir(textos) if f.endswith('.json')}
    achadas = set()
    for raiz, _, arquivos in os.walk(src):
        for nome in arquivos:
            if nome.endswith(('.cpp', '.h')):
                with open(os.path.join(raiz, nome), encoding='utf-8') as f:
                    achadas |= chaves(f.read(), tabelas)
    linhas = ''.join('{"%s", "%s"},\n' % par for par in sorted(achadas))
    antes = None
    if os.path.exists(saida):
        with open(saida, encoding='utf-8') as f:
            antes = f.read()
    if antes != linhas:
        with open(saida, 'w', encoding='utf-8') as f:
            f.write(linhas)


if __name__ == '__main__':
    main()
