#!/usr/bin/env python3
"""Files made from CHANGELOG.md and the version CMake holds, so the release notes,
the metadata and the package never disagree.

  release.py metainfo TEMPLATE CHANGELOG VERSION SCREENSHOTS OUT ID HOMEPAGE
      SCREENSHOTS: "address|caption" items separated by "^", the first the default
  release.py debian-changelog CHANGELOG VERSION MAINTAINER OUT.gz
  release.py manpage BINARY VERSION CHANGELOG OUT
  release.py gzip FILE OUT.gz
"""
import datetime
import email.utils
import gzip
import html
import re
import subprocess
import sys

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)\s*$")


def releases(path, version):
    """[(version, date, [point, ...]), ...] newest first; the top one must be `version`."""
    found = []
    point = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        m = HEADING.match(line)
        if m:
            found.append((m.group(1), m.group(2), []))
            point = None
        elif found and line.startswith("- "):
            found[-1][2].append(line[2:].strip())
            point = found[-1][2]
        elif found and point is not None and line.startswith("  ") and line.strip():
            point[-1] += " " + line.strip()
        elif not line.strip():
            point = None
    if not found:
        raise SystemExit(f"release.py: {path} has no '## VERSION (YYYY-MM-DD)' heading")
    if found[0][0] != version:
        raise SystemExit(f"release.py: {path} starts with {found[0][0]}, but CMakeLists.txt says {version}; "
                         "add the release's notes first")
    for v, d, points in found:
        datetime.date.fromisoformat(d)
        if not points:
            raise SystemExit(f"release.py: release {v} in {path} has no points")
    return found


def metainfo(template, changelog, version, screenshots, out, cid, homepage):
    rel = []
    for v, d, points in releases(changelog, version):
        items = "".join(f"\n          <li>{html.escape(p, quote=False)}</li>" for p in points)
        rel.append(f'    <release version="{v}" date="{d}">\n      <description>\n        <ul>{items}\n'
                   '        </ul>\n      </description>\n    </release>')
    shots = []
    for i, item in enumerate(s for s in screenshots.split("^") if s):
        path, caption = item.split("|", 1)
        kind = ' type="default"' if i == 0 else ""
        shots.append(f"    <screenshot{kind}>\n      <caption>{html.escape(caption, quote=False)}</caption>\n"
                     f"      <image>{html.escape(path, quote=False)}</image>\n    </screenshot>")
    text = open(template, encoding="utf-8").read()
    text = text.replace("@RELEASES@", "\n".join(rel)).replace("@SCREENSHOTS@", "\n".join(shots))
    text = text.replace("@ID@", cid).replace("@HOMEPAGE@", homepage)
    open(out, "w", encoding="utf-8").write(text)


def debian_changelog(changelog, version, maintainer, out):
    blocks = []
    for v, d, points in releases(changelog, version):
        when = datetime.datetime.fromisoformat(d).replace(tzinfo=datetime.timezone.utc)
        lines = [f"labirinto ({v}) unstable; urgency=medium", ""]
        for p in points:
            words, line = p.split(), "  *"
            for w in words:
                if len(line) + 1 + len(w) > 78:
                    lines.append(line)
                    line = "   "
                line += " " + w
            lines.append(line)
        lines += ["", f" -- {maintainer}  {email.utils.format_datetime(when)}", ""]
        blocks.append("\n".join(lines))
    write_gzip(out, "\n".join(blocks).encode("utf-8"))


def write_gzip(out, data):
    # No name or time stamp in the gzip header: the same text gives the same bytes.
    with open(out, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0, filename="", compresslevel=9) as f:
        f.write(data)


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return ("\\&" + text) if text.startswith((".", "'")) else text


def manpage(binary, version, changelog, out):
    """The page is the program's own --help, set in roff: the usage lines are the
    synopsis, each "  --option ARG  what" line an entry, any later paragraph a section."""
    help_text = subprocess.run([binary, "--help"], check=True, capture_output=True, text=True).stdout
    date = releases(changelog, version)[0][1]
    lines = help_text.rstrip("\n").split("\n")
    synopsis = []
    while lines and lines[0].strip():
        synopsis.append(lines.pop(0).strip())
    synopsis[0] = synopsis[0].removeprefix("usage:").strip()
    page = [f'.TH LABIRINTO 6 "{date}" "labirinto {version}" "Games"', ".SH NAME",
            "labirinto \\- maze action game", ".SH SYNOPSIS", ".nf", *(roff(s) for s in synopsis), ".fi",
            ".SH DESCRIPTION",
            "Lead the hero through a numbered run of generated mazes: gather the keys, open the locked door "
            "and go on; three boss arenas stand between the stage groups. Without options the game opens a window.",
            ".SH OPTIONS"]
    option = re.compile(r"^  (-\S+(?:, -\S+)*(?: [A-Z][A-Za-z.]*)?)\s{2,}(.*)$")
    in_options = True
    for line in lines:
        if not line.strip():
            continue
        m = option.match(line) if in_options else None
        if m:
            page += [".TP", f"\\fB{roff(m.group(1))}\\fR", roff(m.group(2))]
        elif in_options and line.startswith("  -"):
            page += [".TP", f"\\fB{roff(line.strip())}\\fR"]
        elif line.endswith(":") and not line.startswith(" "):
            # A heading ends the options: what follows is prose.
            page += [f".SH {roff(line[:-1].upper())}"]
            in_options = False
        else:
            page += [roff(line.strip())]
    page += [".SH SEE ALSO", "The README in /usr/share/doc/labirinto."]
    open(out, "w", encoding="utf-8").write("\n".join(page) + "\n")


def main():
    a = sys.argv[1:]
    if a[:1] == ["gzip"] and len(a) == 3:
        write_gzip(a[2], open(a[1], "rb").read())
    elif a[:1] == ["metainfo"] and len(a) == 8:
        metainfo(*a[1:])
    elif a[:1] == ["debian-changelog"] and len(a) == 5:
        debian_changelog(*a[1:])
    elif a[:1] == ["manpage"] and len(a) == 5:
        manpage(*a[1:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
