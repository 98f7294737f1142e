#!/usr/bin/env python3
"""tools/ciclos_pastas.py on small made-up trees: what it must refuse, and what it must let pass.

Usage: ordem_pastas.py CHECKER
"""
import subprocess
import sys
import tempfile
from pathlib import Path

README = """# x

## How the code is laid out

| folder | what it holds | includes |
|---|---|---|
| `engine/` | platform | — |
| `stage/` | grid | engine |
| `ui/` | screens | stage |

## For contributors
"""

# name, files {path: text}, README text, expected exit status, text the output must hold
CASOS = [
    ("includes below pass", {"engine/A.h": "", "stage/B.h": '#include "engine/A.h"\n',
                             "ui/C.cpp": '#include "stage/B.h"\n#include "engine/A.h"\n#include "C.h"\n'},
     README, 0, ""),
    ("a lone include upward fails", {"engine/A.cpp": '#include <string>\n  #  include "ui/C.h"\n', "ui/C.h": ""},
     README, 1, 'src/engine/A.cpp:2: #  include "ui/C.h": engine/ may not include ui/'),
    ("a folder the table lacks fails", {"engine/A.h": "", "novo/D.h": '#include "engine/A.h"\n'},
     README, 1, "src/novo/ is not in the layer table"),
    ("a README without the table fails", {"engine/A.h": ""}, "# x\n", 1, "no section"),
    ("an include of a folder outside src/ is ignored", {"engine/A.h": '#include "gerado/Chaves.inc"\n'},
     README, 0, ""),
]


def main():
    checker = sys.argv[1]
    falhas = 0
    for nome, arquivos, readme, codigo, texto in CASOS:
        with tempfile.TemporaryDirectory() as d:
            raiz = Path(d)
            (raiz / "README.md").write_text(readme)
            (raiz / "src").mkdir()
            for caminho, conteudo in arquivos.items():
                (raiz / "src" / caminho).parent.mkdir(parents=True, exist_ok=True)
                (raiz / "src" / caminho).write_text(conteudo)
            r = subprocess.run([sys.executable, checker, str(raiz / "src")], capture_output=True, text=True)
            saida = r.stdout + r.stderr
            if r.returncode != codigo or texto not in saida:
                print(f"{nome}: exit {r.returncode} (wanted {codigo}), output:\n{saida}")
                falhas += 1
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
