#!/usr/bin/env bash
# The browser tests against a deliberately broken page: builds the real page and
# the broken one (-DLABIRINTO_BROKEN_PAGE=ON into build-web-broken/, plus the faults
# browser_test.mjs --broken lays in), runs every check on both and shows that each
# check claiming to cover a fault fails on the broken page while the real page
# passes all. Needs the native build/labirinto. Usage: browser/tests/broken.sh [OUT]
set -u
cd "$(dirname "$0")/../.." || exit 1
out=${1:-build-web-broken/report}
. scripts/setup.sh
. scripts/web.sh
labirinto_web_setup || exit 1
labirinto_web_build || { echo "broken.sh: the real page did not build" >&2; exit 1; }
labirinto_web_build build-web-broken -DLABIRINTO_BROKEN_PAGE=ON || { echo "broken.sh: the broken page did not build" >&2; exit 1; }
labirinto_web_test_deps || exit 1
[ -x build/labirinto ] || { echo "broken.sh: build the native game first (build/labirinto)" >&2; exit 1; }
mkdir -p "$out"
echo "== the real page"
node browser/tests/browser_test.mjs --site build-web/site --native build/labirinto --results "$out/real.json" |
    tee "$out/real.log"
echo "== the broken page"
node browser/tests/browser_test.mjs --site build-web-broken/site --native build/labirinto --broken \
    --results "$out/broken.json" | tee "$out/broken.log"
echo "== what each fault made fail"
node browser/tests/broken_report.mjs "$out/real.json" "$out/broken.json" | tee "$out/report.txt"
exit "${PIPESTATUS[0]}"
