#!/usr/bin/env python3
"""No flash of a large part of the picture more than three times a second, in the
bomber's and the snake's arenas (bombs, blasts, spit and acid), with calmer
pictures off and on: the bot plays each through the real command line with
--flash-report, and the report must show at most 3 flashes in any second.

usage: claroes_arenas.py LABIRINTO
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

SEGUNDOS = 40
MAXIMO = 3


def main(labirinto):
    falhas = 0
    for arena in (9, 18):
        for calmas in (0, 1):
            with tempfile.TemporaryDirectory() as d:
                Path(d, "settings.json").write_text(json.dumps({"ImagensCalmas": calmas}))
                relatorio = Path(d, "flashes.json")
                r = subprocess.run([labirinto, "--headless", "--data-dir", d, "--bot", "--scene", "5", "--stage",
                                    str(arena), "--seed", "3", "--seconds", str(SEGUNDOS), "--size", "320x180",
                                    "--flash-report", str(relatorio)], capture_output=True, text=True, timeout=300)
                if r.returncode != 0:
                    print(f"arena {arena}, calmer pictures {calmas}: exit {r.returncode}: {r.stderr.strip()}")
                    falhas += 1
                    continue
                j = json.loads(relatorio.read_text())
                pior = j["large"]["maxFlashesPerSecond"]
                print(f"arena {arena}, calmer pictures {calmas}: {j['frames']} frames, at most {pior} large flashes "
                      f"a second ({j['smaller']['maxFlashesPerSecond']} over a tenth of the picture)")
                if j["frames"] != SEGUNDOS * 60 or pior > MAXIMO:
                    falhas += 1
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
