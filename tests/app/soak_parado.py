#!/usr/bin/env python3
"""tools/soak counts a run that stands still as hung, and only such a run.

Played through the real command line, in the squire's arena (stage 27):
- walled in: the squire stands in a cell with walls on its four sides, so no blow
  can ever reach it; the bot picks up the power-up and then has nothing left to do.
  The soak must report the run as hung (a stand-still on stage 27) and exit 1.
- as shipped, seed 317: once the bot stood beside the guarded squire for ever here;
  now it beats it, and the same soak passes.

usage: soak_parado.py LABIRINTO CONTENT_DIR SOAK
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path


def emparedar(conteudo, destino):
    """The squire's arena with walls on the four sides of the squire's cell."""
    registro = json.loads(Path(conteudo, "LabirintoBoss", "Escudeiro.json").read_text())
    x, y = (int(n) for n in registro["inimigos"].split("}")[0].strip("{").split(",")[:2])
    colunas = [c.split(",") for c in registro["labirinto"].strip("{}").split("},{")]
    for cx, cy in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
        colunas[cx][cy] = "1"
    registro["labirinto"] = ",".join("{" + ",".join(c) + "}" for c in colunas)
    pasta = Path(destino, "LabirintoBoss")
    pasta.mkdir(parents=True)
    (pasta / "Escudeiro.json").write_text(json.dumps(registro))


def soak(labirinto, conteudo, ferramenta, semente, sobreposicao=None):
    cmd = [sys.executable, ferramenta, "--bin", labirinto, "--content", conteudo, "--stages", "27",
           "--seeds", str(semente), "--seconds", "240", "--standstill", "90", "--jobs", "1"]
    if sobreposicao:
        cmd += ["--overlay", sobreposicao]
    return subprocess.run(cmd, capture_output=True, text=True)


def main():
    labirinto, conteudo, ferramenta = sys.argv[1:4]
    falhas = []
    with tempfile.TemporaryDirectory() as d:
        emparedar(conteudo, d)
        r = soak(labirinto, conteudo, ferramenta, 1, d)
        if r.returncode != 1:
            falhas.append("walled-in squire: soak exited %d, wanted 1\n%s%s" % (r.returncode, r.stdout, r.stderr))
        if "stage 27 seed 1: still stood still for" not in r.stderr or "on stage 27" not in r.stderr:
            falhas.append("walled-in squire: no stand-still named\n%s" % r.stderr)
        linha = [l.split() for l in r.stdout.splitlines() if l.split()[:1] == ["27"]]
        if not linha or linha[0][-1] != "1":
            falhas.append("walled-in squire: the table does not count the run as hung\n%s" % r.stdout)

    # Seeds 1 to 317 would take long: the one that stood still is played on its own.
    with tempfile.TemporaryDirectory() as d:
        r = subprocess.run([labirinto, "--headless", "--bot", "--scene", "5", "--stage", "27", "--seed", "317",
                            "--seconds", "240", "--bot-report", str(Path(d, "r.json")), "--data-dir", str(Path(d, "s"))],
                           capture_output=True, text=True)
        relatorio = json.loads(Path(d, "r.json").read_text()) if r.returncode == 0 else {}
    if r.returncode != 0 or relatorio.get("longestStandstill", {}).get("seconds", 999) >= 90 or relatorio.get("bosses") != 1:
        falhas.append("shipped squire, seed 317: %s" % json.dumps(relatorio))
    r = soak(labirinto, conteudo, ferramenta, 3)
    if r.returncode != 0:
        falhas.append("shipped squire, seeds 1-3: soak exited %d\n%s%s" % (r.returncode, r.stdout, r.stderr))

    for f in falhas:
        print("FAIL: " + f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
