#!/usr/bin/env python3
"""Colour-vision deficiency views of the game's pictures, and a check that the
colour-blind-safe mode keeps every board thing apart.

  daltonismo.py simular IN.png OUT_PREFIX
      writes OUT_PREFIX-protanopia.png, -deuteranopia.png and -tritanopia.png.
  daltonismo.py verificar CONTENT_DIR [--sem-marcas]
      draws each board thing that must stay recognisable (keys, the closed and the
      open door, spikes down and up, webs, acid, a blast, coins, herbs, the vault, a
      monster that has seen the hero and one that has not) on stage 12's floor, with
      its colour-blind-safe sign unless --sem-marcas, simulates the three
      deficiencies and checks that each stays apart from the bare floor and from
      every other one. Prints one line per pair that does not; exits 1 on any.

The simulation is the full-severity matrix model of Machado, Oliveira and
Fernandes (2009), applied in linear RGB. Two pictures of a cell are told apart
when at least MIN_PIXELS pixels differ in CIELAB lightness by MIN_DELTA or more in
the simulated view: the hue is left out, so only shape and outline count. Pure Python (zlib only), so it runs wherever the game builds.
"""
import os
import re
import struct
import sys
import zlib

MATRIZES = {
    'protanopia': [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    'deuteranopia': [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    'tritanopia': [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}
MIN_PIXELS = 12
MIN_DELTA = 25.0


def _lin(c):
    c = c / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LIN = [_lin(i) for i in range(256)]


def _srgb(v):
    v = min(1.0, max(0.0, v))
    v = v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return int(round(v * 255))


def simular_cor(rgb, matriz, cache={}):
    chave = (rgb, id(matriz))
    if chave not in cache:
        l = [LIN[c] for c in rgb]
        cache[chave] = tuple(_srgb(sum(m * x for m, x in zip(linha, l))) for linha in matriz)
    return cache[chave]


def lab(rgb):
    r, g, b = (LIN[c] for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


# --- PNG, 8-bit RGB or RGBA, no interlace ---

def ler_png(caminho):
    dados = open(caminho, 'rb').read()
    assert dados[:8] == b'\x89PNG\r\n\x1a\n', caminho + ': not a PNG'
    i, idat, w = 8, b'', 0
    while i < len(dados):
        n, tipo = struct.unpack('>I4s', dados[i:i + 8])
        corpo = dados[i + 8:i + 8 + n]
        if tipo == b'IHDR':
            w, h, prof, cor, _, _, entrel = struct.unpack('>IIBBBBB', corpo)
            if prof != 8 or cor not in (2, 6) or entrel:
                sys.exit(caminho + ': only 8-bit RGB or RGBA PNGs without interlace')
            bpp = 3 if cor == 2 else 4
        elif tipo == b'IDAT':
            idat += corpo
        i += 12 + n
    cru = zlib.decompress(idat)
    linha = w * bpp
    px, ant = [], bytearray(linha)
    for y in range(h):
        f = cru[y * (linha + 1)]
        atual = bytearray(cru[y * (linha + 1) + 1:(y + 1) * (linha + 1)])
        for x in range(linha):
            a = atual[x - bpp] if x >= bpp else 0
            b = ant[x]
            c = ant[x - bpp] if x >= bpp else 0
            if f == 1: atual[x] = (atual[x] + a) & 255
            elif f == 2: atual[x] = (atual[x] + b) & 255
            elif f == 3: atual[x] = (atual[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                atual[x] = (atual[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        px.append([tuple(atual[x * bpp:x * bpp + 3]) for x in range(w)])
        ant = atual
    return w, h, px


def gravar_png(caminho, w, h, px):
    cru = b''.join(b'\x00' + bytes(c for p in linha for c in p) for linha in px)
    pedaco = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    with open(caminho, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + pedaco(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                pedaco(b'IDAT', zlib.compress(cru, 6)) + pedaco(b'IEND', b''))


def simular(entrada, prefixo):
    w, h, px = ler_png(entrada)
    for nome, m in MATRIZES.items():
        gravar_png(f'{prefixo}-{nome}.png', w, h, [[simular_cor(p, m) for p in linha] for linha in px])
        print(f'{prefixo}-{nome}.png')


# --- the game's sprites, read from their text ---

def ler_sprites(pasta):
    paleta = {}
    for linha in open(os.path.join(pasta, 'palette.txt')):
        m = re.match(r'\s*(\w+)\s+#([0-9a-fA-F]{6})', linha)
        if m:
            v = m.group(2)
            paleta[m.group(1)] = (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16))
    sprites = {}
    for raiz, _, arquivos in os.walk(pasta):
        for a in sorted(arquivos):
            if not a.endswith('.txt') or a == 'palette.txt':
                continue
            chaves, atual = {}, None
            for linha in open(os.path.join(raiz, a)):
                linha = linha.rstrip('\n')
                if atual is not None:
                    if linha == 'end':
                        sprites[atual['nome']] = atual
                        atual, chaves = None, dict(chaves_arquivo)
                    elif re.match(r'^(\S)\s+(\w+)$', linha):
                        c, n = linha.split()
                        atual['chaves'][c] = paleta[n]
                    elif linha:
                        atual['linhas'].append(linha)
                    continue
                m = re.match(r'^sprite (\S+) (\d+)x(\d+) frames=(\d+)', linha)
                if m:
                    chaves_arquivo = dict(chaves)
                    atual = {'nome': m.group(1), 'w': int(m.group(2)), 'h': int(m.group(3)), 'chaves': dict(chaves),
                             'linhas': []}
                    pv = re.search(r'pivot=(-?\d+),(-?\d+)', linha)
                    atual['pivot'] = (int(pv.group(1)), int(pv.group(2))) if pv else (atual['w'] // 2, atual['h'] - 8)
                elif re.match(r'^(\S)\s+(\w+)$', linha):
                    c, n = linha.split()
                    chaves[c] = paleta[n]
    return sprites


LADO = 48  # the scene: three cells by three, the thing on the middle one


def desenhar(cena, sprites, nome, quadro, cx=24, cy=24):
    """Draws a sprite's frame into the scene with its pivot on (cx, cy)."""
    s = sprites[nome]
    px0, py0 = s['pivot']
    for y, linha in enumerate(s['linhas'][:s['h']]):
        for x in range(s['w']):
            c = linha[quadro * s['w'] + x]
            if c == '.':
                continue
            X, Y = cx - px0 + x, cy - py0 + y
            if 0 <= X < LADO and 0 <= Y < LADO:
                cena[Y][X] = s['chaves'][c]


# name, the thing's sprite and frame, its sign (sprite, frame) in the safe mode
COISAS = [
    ('key', 'key', 0, ('marca_daltonica', 0)),
    ('coin', 'coin', 0, ('marca_daltonica', 1)),
    ('herb', 'herb', 0, ('marca_daltonica', 2)),
    ('vault', 'vault', 0, ('marca_daltonica', 3)),
    ('door closed', 'door', 0, ('marca_daltonica', 4)),
    ('door open', 'door', 3, ('marca_daltonica', 5)),
    ('spikes down', 'trap_spike', 0, ('marca_daltonica', 6)),
    ('spikes up', 'trap_spike', 1, ('marca_daltonica', 7)),
    ('web', 'trap_web', 0, ('marca_daltonica', 8)),
    ('acid', 'acid_fresh', 4, ('marca_daltonica', 9)),
    ('blast', 'explosion_centre', 1, ('marca_daltonica', 10)),
    ('monster that saw the hero', 'slime_walk_down', 0, ('marca_viu', 0)),
    ('monster', 'slime_walk_down', 0, None),
]


def verificar(conteudo, com_marcas):
    sprites = ler_sprites(os.path.join(conteudo, 'sprites'))
    fotos = {}
    for nome, spr, q, marca in [('floor', None, 0, None)] + COISAS:
        cena = [[(0, 0, 0)] * LADO for _ in range(LADO)]
        for ty in (0, 16, 32):
            for tx in (0, 16, 32):
                desenhar(cena, sprites, 'floor_ruins', 0, tx + 8, ty + 8)
        if spr:
            desenhar(cena, sprites, spr, q)
        if marca and com_marcas:
            desenhar(cena, sprites, marca[0], marca[1])
        fotos[nome] = cena
    faltas = 0
    nomes = list(fotos)
    for visao, m in [('normal', None)] + list(MATRIZES.items()):
        labs = {n: [[lab(simular_cor(p, m) if m else p) for p in linha] for linha in f] for n, f in fotos.items()}
        for i, a in enumerate(nomes):
            for b in nomes[i + 1:]:
                # Lightness alone: what is left when hue cannot be trusted.
                diferentes = sum(1 for la, lb in zip(labs[a], labs[b]) for p, q in zip(la, lb)
                                 if abs(p[0] - q[0]) >= MIN_DELTA)
                if diferentes < MIN_PIXELS:
                    print(f'{visao}: "{a}" and "{b}" look alike ({diferentes} pixels apart)')
                    faltas += 1
    print(f'{len(nomes)} pictures, 4 views: {faltas} pairs alike')
    return 1 if faltas else 0


def main(args):
    if len(args) == 3 and args[0] == 'simular':
        simular(args[1], args[2])
        return 0
    if args and args[0] == 'verificar' and len(args) in (2, 3):
        return verificar(args[1], '--sem-marcas' not in args)
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
