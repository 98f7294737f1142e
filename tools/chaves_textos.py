#!/usr/bin/env python3
"""Lists every text key the game's code asks for, for --check-content.

Reads the sources under SRC and writes OUT: one `{"table", "key"},` line per key
named in the code as a table (a literal naming a file of TEXTOS, or a constant
holding one) passed as an argument and followed by its key: a literal
("loja", "titulo"), a choice of literals ("loja", k ? "possui" : "nivel"), a list
of literals ("loja", {"a", "b"}, "c"), or a parameter of the enclosing helper,
whose callers in the same file pass the literal. A key built at run time is not
listed (write the choice out instead); the records that name keys are checked
from the records themselves.

Usage: chaves_textos.py SRC TEXTOS OUT
"""
import os
import re
import sys

LITERAL = r'"([A-Za-z_][A-Za-z0-9_]*)"'


CONTROLE = {'for', 'if', 'while', 'switch', 'catch'}


def argumentos(texto, inicio):
    """The top-level arguments of the call whose "(" is at `inicio`, and where it ends."""
    args, atual, nivel, i, aspas = [], '', 0, inicio + 1, False
    while i < len(texto):
        c = texto[i]
        if aspas:
            atual += c
            if c == '\\':
                atual += texto[i + 1]
                i += 1
            elif c == '"':
                aspas = False
        elif c == '"':
            aspas = True
            atual += c
        elif c in '([{':
            nivel += 1
            atual += c
        elif c in ')]}':
            if nivel == 0:
                args.append(atual.strip())
                return args, i
            nivel -= 1
            atual += c
        elif c == ',' and nivel == 0:
            args.append(atual.strip())
            atual = ''
        else:
            atual += c
        i += 1
    return args, i


def chaves(fonte, tabelas):
    achadas = set()
    # Table names kept in a constant: constexpr const char* kTabela = "tutorial";
    constantes = {m.group(1): m.group(2) for m in re.finditer(r'\b(k[A-Za-z0-9_]*)\s*=\s*"([a-z][A-Za-z0-9_]*)"', fonte)
                  if m.group(2) in tabelas}
    nomes = '|'.join(['"(?:%s)"' % '|'.join(sorted(tabelas))] + [re.escape(k) for k in constantes])
    for m in re.finditer(r'([({,])\s*(' + nomes + r')\s*,\s*', fonte):
        tabela = m.group(2).strip('"')
        tabela = constantes.get(tabela, tabela)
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
            if lista.group(3):
                achadas.add((tabela, re.search(LITERAL, lista.group(3)).group(1)))
            continue
        # A helper that hands its own parameter on as the key: the literal its
        # callers in this file pass in that parameter's place.
        param = re.match(r'([A-Za-z_][A-Za-z0-9_]*)\s*[,)]', resto)
        if not param:
            continue
        # The function it sits in: the nearest head before it that is not a loop or a branch.
        cabecas = [c for c in re.finditer(r'\b([A-Za-z_][A-Za-z0-9_]*)\s*\(([^;{}]*)\)\s*(?:const\s*)?\{',
                                          fonte[:m.start()]) if c.group(1) not in CONTROLE]
        if not cabecas:
            continue
        funcao = cabecas[-1]
        _, fim = argumentos(fonte, funcao.start(2) - 1)
        parametros = [re.findall(r'[A-Za-z_][A-Za-z0-9_]*', a)[-1:] for a in argumentos(fonte, funcao.start(2) - 1)[0]]
        indices = [i for i, n in enumerate(parametros) if n == [param.group(1)]]
        if not indices:
            continue
        for chamada in re.finditer(r'\b' + re.escape(funcao.group(1)) + r'\s*\(', fonte):
            if chamada.start() == funcao.start():
                continue
            args, _ = argumentos(fonte, chamada.end() - 1)
            if len(args) > indices[0]:
                k = re.fullmatch(LITERAL, args[indices[0]])
                if k:
                    achadas.add((tabela, k.group(1)))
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
