#!/usr/bin/env python3
"""Kills and restarts the game on one data folder while a rival keeps starting on it.

Each round starts the game (the bot, from the splash, so it writes its settings and
save as it goes), kills it with SIGKILL after a random moment, and looks at the
folder: every file must still read (the save and the death log through --print-save,
the settings and the games service's file as JSON), nothing may have been put aside as damaged, and a temporary file left by
the kill must be gone once a later game holds the folder. All along a second
process starts the game on the same folder again and again: each of its starts
must either run (when the folder was free) or say that the game is already running
and exit 1, nothing else. At the end one more game starts and stops, and no
temporary file may remain.

usage: disputa_pasta.py LABIRINTO [--rounds N] [--seed N] [--keep DIR]
Prints a summary and exits 1 on any problem.
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

TEMPORARY = re.compile(r".\.labirinto-tmp-[a-z0-9]{8}$")
# The "already running" line in each language the player may have chosen.
ALREADY = ["labirinto: " + t for t in json.loads(
    Path(__file__).resolve().parent.parent.joinpath("content", "textos", "comum.json").read_text())["jaEmExecucao"]]


def says_already_running(said, folder):
    return said in [line + folder + "\n" for line in ALREADY]


def temporaries(folder):
    return sorted(p.name for p in Path(folder).iterdir() if TEMPORARY.search(p.name))


def readable(game, folder, env):
    """What is wrong with the folder's files, or nothing."""
    problems = []
    r = subprocess.run([game, "--print-save", "--data-dir", folder], env=env, capture_output=True, text=True,
                       timeout=30)
    if r.returncode != 0:
        problems.append(f"--print-save failed: {r.stderr.strip()}")
    else:
        try:
            json.loads(r.stdout)
        except ValueError:
            problems.append("--print-save printed no JSON")
    for p in sorted(Path(folder).iterdir()):
        if p.name.endswith((".json", ".json.bak")):
            try:
                json.loads(p.read_text())
            except ValueError:
                problems.append(f"{p.name} does not read: {p.read_bytes()[:80]!r}")
    aside = [p.name for p in Path(folder).iterdir() if ".damaged-" in p.name]
    if aside:
        problems.append(f"files put aside as damaged: {aside}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("--rounds", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default="")
    a = ap.parse_args()
    rnd = random.Random(a.seed)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    base = tempfile.mkdtemp(prefix="labirinto-disputa-")
    folder = a.keep or os.path.join(base, "data")
    os.makedirs(folder, exist_ok=True)
    problems = []
    rival = {"ran": 0, "refused": 0}
    stop = threading.Event()
    rnd_rival = random.Random(a.seed + 1)

    def rival_loop():
        while not stop.is_set():
            r = subprocess.run([a.game, "--headless", "--frames", "5", "--data-dir", folder], env=env,
                               capture_output=True, text=True, timeout=60)
            if r.returncode == 0 and not r.stderr:
                rival["ran"] += 1
            elif r.returncode == 1 and says_already_running(r.stderr, folder):
                rival["refused"] += 1
            else:
                problems.append(f"rival start: exit {r.returncode}, said {r.stderr.strip()!r}")
            time.sleep(rnd_rival.uniform(0.0, 0.05))  # else it holds the folder half the time

    thread = threading.Thread(target=rival_loop)
    thread.start()
    killed = refused = leftovers_seen = 0
    earlier = set()
    try:
        for i in range(a.rounds):
            game = subprocess.Popen([a.game, "--headless", "--bot", "--scene", "0", "--seed", str(a.seed + i),
                                     "--seconds", "900", "--data-dir", folder], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            delay = rnd.uniform(0.0, 0.4)
            time.sleep(delay)
            if game.poll() is None:
                game.send_signal(signal.SIGKILL)
                killed += 1
            game.wait()
            said = game.stderr.read().decode()
            if game.returncode == 1 and says_already_running(said, folder):
                refused += 1
            elif game.returncode not in (0, -signal.SIGKILL):
                problems.append(f"round {i}: the game exited {game.returncode}: {said.strip()!r}")
            left = set(temporaries(folder))
            leftovers_seen += len(left)
            # What an earlier kill left must be gone by now when this round's game held the
            # folder: one that ran a tenth of a second is long past its start, where it cleans.
            stale = left & earlier
            if stale and game.returncode != 1 and delay >= 0.1:
                problems.append(f"round {i}: leftovers of an earlier kill still there: {sorted(stale)}")
            earlier = left
            for p in readable(a.game, folder, env):
                problems.append(f"round {i}: {p}")
            if len(problems) > 20:
                break
    finally:
        stop.set()
        thread.join()
    # Each round's game lives a while: a rival that never met it running means no lock held.
    if killed and not rival["refused"]:
        problems.append("the rival was never refused while a game ran: nothing holds the folder")
    # One last start and stop on the folder: it cleans what the last kill left.
    r = subprocess.run([a.game, "--headless", "--frames", "5", "--data-dir", folder], env=env, capture_output=True,
                       text=True, timeout=60)
    if r.returncode != 0:
        problems.append(f"the last start exited {r.returncode}: {r.stderr.strip()!r}")
    if temporaries(folder):
        problems.append(f"temporary files left at the end: {temporaries(folder)}")
    problems += readable(a.game, folder, env)
    print(f"rounds {a.rounds}: killed {killed}, refused {refused} (the rival held the folder); "
          f"temporary files found after a kill {leftovers_seen}, all cleaned by the next start; "
          f"rival starts: ran {rival['ran']}, refused {rival['refused']}")
    print("files at the end: " + ", ".join(sorted(p.name for p in Path(folder).iterdir())))
    for p in problems:
        print("PROBLEM " + p)
    if not a.keep:
        subprocess.run(["rm", "-rf", base])
    print("disputa: " + ("FAILED" if problems else "every file reads, no temporary file behind"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
