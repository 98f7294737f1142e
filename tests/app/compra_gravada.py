#!/usr/bin/env python3
"""Replays tests/app/compra_loja.rec on the shop through the real command line and
checks what --print-save shows afterwards.

The recording: Enter at steps 10 and 40 (open the focused Fortitude card, press Buy),
then the pointer on the Celeridade card at step 70 and on Buy at step 100.

usage: compra_gravada.py LABIRINTO GRAVAR_SAVE CONTENT_DIR
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

GRAVACAO = Path(__file__).with_name("compra_loja.rec")
FORTITUDE, CELERIDADE = 0, 2


def save_depois(labirinto, gravar_save, settings, quadros=None):
    with tempfile.TemporaryDirectory() as d:
        subprocess.run([gravar_save, d, "moedas=500"], check=True, stdout=subprocess.DEVNULL)
        if settings is not None:
            Path(d, "settings.json").write_text(json.dumps(settings))
        cmd = [labirinto, "--headless", "--replay", str(GRAVACAO), "--data-dir", d]
        if quadros:
            cmd += ["--frames", str(quadros)]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        saida = subprocess.run([labirinto, "--print-save", "--data-dir", d], check=True, capture_output=True, text=True)
        return json.loads(saida.stdout)["save"]


def main():
    labirinto, gravar_save, conteudo = sys.argv[1:4]
    entradas = json.loads(Path(conteudo, "Loja", "Atributos.json").read_text())["entradas"]
    preco = lambda k: entradas[k]["precoPorNivel"][0]
    falhas = []

    def espera(caso, save, moedas, vida, ganho):
        tem = (save["moedas"], save["nivelVidaMaxima"], save["nivelGanhoAdrenalina"],
               save["nivelAdrenalinaMaxima"], save["nivelSorte"], save["quantidadeRevive"])
        quer = (moedas, vida, ganho, 0, 0, 0)
        if tem != quer:
            falhas.append(f"{caso}: (coins, levels...) {tem}, expected {quer}")

    feita = {"Tutorial2": 1}
    # The keyboard purchase alone: one Fortitude level for its price.
    espera("after the Enter purchase", save_depois(labirinto, gravar_save, feita, 60),
           500 - preco(FORTITUDE), 1, 0)
    # Then the pointer buys the first Celeridade level too.
    espera("whole recording", save_depois(labirinto, gravar_save, feita),
           500 - preco(FORTITUDE) - preco(CELERIDADE), 1, 1)
    # With the introduction still to come its box holds the screen: the same input buys nothing.
    espera("introduction pending", save_depois(labirinto, gravar_save, None), 500, 0, 0)

    for f in falhas:
        print(f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
