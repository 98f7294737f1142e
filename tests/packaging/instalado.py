#!/usr/bin/env python3
"""Installs the build into a throwaway root (DESTDIR and a prefix of its own) and runs
the installed program from an unrelated folder that holds a decoy content/: it must
read the installed content, not the working folder's nor the checkout's.
Usage: instalado.py CMAKE BUILD_DIR"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        env = dict(os.environ, DESTDIR=str(tmp / "root"))
        env.pop("LABIRINTO_CONTENT", None)
        r = subprocess.run([cmake, "--install", build, "--prefix", "/opt/lab"], env=env, capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(f"cmake --install failed:\n{r.stdout}{r.stderr}")
        prefix = tmp / "root" / "opt" / "lab"
        want = ["bin/labirinto", "share/labirinto/content/Estagios/Estagio 1.json",
                "share/applications/labirinto.desktop", "share/man/man6/labirinto.6",
                "share/icons/hicolor/scalable/apps/labirinto.svg", "share/doc/labirinto/CHANGELOG.md"]
        want += [f"share/icons/hicolor/{n}x{n}/apps/labirinto.png" for n in (16, 22, 24, 32, 48, 64, 128, 256, 512)]
        for rel in want:
            if not (prefix / rel).is_file():
                faults.append(f"not installed: {rel}")
        if not list((prefix / "share/metainfo").glob("*.metainfo.xml")):
            faults.append("not installed: share/metainfo/*.metainfo.xml")

        elsewhere = tmp / "elsewhere"
        (elsewhere / "content").mkdir(parents=True)  # a decoy the program must not read
        binary = str(prefix / "bin" / "labirinto")
        run_env = dict(env, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        run_env.pop("DESTDIR")

        def run(*args):
            return subprocess.run([binary, *args], cwd=elsewhere, env=run_env, capture_output=True, text=True, timeout=120)

        r = run("--check-content")
        if r.returncode != 0:
            faults.append(f"installed --check-content exited {r.returncode}: {r.stdout}{r.stderr}")
        r = run("--headless", "--frames", "60", "--data-dir", str(tmp / "data"), "--screenshot", "x.png")
        if r.returncode != 0 or not (elsewhere / "x.png").is_file():
            faults.append(f"installed headless run exited {r.returncode}, screenshot written: "
                          f"{(elsewhere / 'x.png').is_file()}: {r.stderr}")
        r = run("--version")
        if r.returncode != 0 or not re.match(r"labirinto \d+\.\d+\.\d+\ncommit \S+\nbuild \S*\n", r.stdout):
            faults.append(f"--version printed {r.stdout!r}")

        # The manual page lists every option --help lists.
        page = (prefix / "share/man/man6/labirinto.6").read_text(encoding="utf-8").replace("\\-", "-")
        for opt in sorted(set(re.findall(r"--[a-z-]+", run("--help").stdout))):
            if opt not in page:
                faults.append(f"manual page lacks {opt}")

        # --content still lays a folder over the installed content.
        overlay = elsewhere / "overlay" / "Estagios"
        overlay.mkdir(parents=True)
        (overlay / "Estagio 2.json").write_text("{", encoding="utf-8")
        r = run("--check-content", "--content", str(elsewhere / "overlay"))
        if r.returncode == 0 or "Estagio 2" not in r.stdout + r.stderr:
            faults.append(f"a damaged record laid over with --content passed: {r.returncode}: {r.stdout}{r.stderr}")

        # A damaged installed record is refused: the program reads that copy, not the checkout's.
        (prefix / "share/labirinto/content/Estagios/Estagio 1.json").write_text("{", encoding="utf-8")
        r = run("--check-content")
        if r.returncode == 0 or "Estagio 1" not in r.stdout + r.stderr:
            faults.append(f"with an installed record damaged --check-content exited {r.returncode}: {r.stdout}{r.stderr}")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
