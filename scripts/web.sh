# The WebAssembly build: the toolchain, the SDL libraries built for wasm from
# Debian's own source packages, and the game itself. Sourced by ./web and ./test
# after scripts/setup.sh.
#
# Debian's emscripten has a frozen cache and its ports would fetch from the
# internet, so every library beyond libc comes from `apt-get source` and is built
# here once, into build-web/libs (a second run finds it there).

LABIRINTO_WEB_PACKAGES=(emscripten node-acorn dpkg-dev chromium fonts-dejavu-core)
# source package, the version that was checked to build with emscripten 3.1.6
LABIRINTO_WEB_SOURCES=(libsdl2 freetype libsdl2-ttf libsdl2-mixer)

# The deb-src lines apt-get source needs, made from the enabled deb lines when the
# machine has none.
labirinto_web_deb_src() {
    if grep -Eqs '^[[:space:]]*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null ||
        grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources 2>/dev/null; then
        return 0
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "labirinto: enabling Debian source lists for apt-get source" >&2
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" |
            "${sudo[@]}" tee "/etc/apt/sources.list.d/labirinto-src-$(basename "$f")" >/dev/null || return 1
    done
    if [ -f /etc/apt/sources.list ] && grep -Eq '^[[:space:]]*deb ' /etc/apt/sources.list; then
        grep -E '^[[:space:]]*deb ' /etc/apt/sources.list | sed -E 's/^[[:space:]]*deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/labirinto-src.list >/dev/null || return 1
    fi
    "${sudo[@]}" apt-get update -qq || return 1
}

# Installs the toolchain and the browser. Says plainly what is missing when it
# cannot.
labirinto_web_setup() {
    labirinto_setup "${LABIRINTO_WEB_PACKAGES[@]}" || {
        echo "labirinto: the web build needs ${LABIRINTO_WEB_PACKAGES[*]} and they could not be installed" >&2
        return 1
    }
    command -v emcmake >/dev/null && command -v emcc >/dev/null || {
        echo "labirinto: emscripten is installed but emcc/emcmake are not on PATH" >&2
        return 1
    }
    # emcc's JavaScript optimizer needs acorn, which Debian keeps outside node's path.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

# The unpacked folder of one source package.
_labirinto_web_src() {
    find "$1" -maxdepth 1 -mindepth 1 -type d -name "$2-[0-9]*" | head -n 1
}

# _labirinto_web_lib NAME SRC_DIR CMAKE_ARGS...: configure, build and install one
# library into the prefix.
_labirinto_web_lib() {
    local name=$1 src=$2
    shift 2
    local prefix=$LABIRINTO_WEB_LIBS/prefix
    local bdir=$LABIRINTO_WEB_LIBS/build-$name
    emcmake cmake -S "$src" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
        cmake --build "$bdir" -- -j"${LABIRINTO_JOBS:-4}" && cmake --install "$bdir"
}

# Builds SDL2, FreeType, SDL2_ttf and SDL2_mixer for wasm unless already built.
labirinto_web_libs() {
    LABIRINTO_WEB_LIBS=${LABIRINTO_WEB_LIBS:-$PWD/build-web/libs}
    local prefix=$LABIRINTO_WEB_LIBS/prefix
    local stamp=$prefix/.labirinto-libs
    local want
    want=$(printf '%s\n' "${LABIRINTO_WEB_SOURCES[@]}" v1)
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
    # A machine-wide copy, so a fresh clone (or CI's) does not build them again. Its
    # name follows the compiler, the Debian libraries' versions and this script.
    local key cache
    key=$({
        printf '%s\n' "$want"
        dpkg-query -W -f='${Package} ${Version}\n' emscripten libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libfreetype-dev 2>/dev/null
        cat "${BASH_SOURCE[0]}"
    } | sha256sum | cut -c1-16)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/labirinto/web-libs-$key
    if [ -f "$cache/.labirinto-libs" ] && mkdir -p "$prefix" && cp -a "$cache/." "$prefix/"; then
        echo "labirinto: the browser's libraries come from $cache" >&2
        return 0
    fi
    echo "labirinto: building SDL2, FreeType, SDL2_ttf and SDL2_mixer for the browser (once; a few minutes)" >&2
    labirinto_web_deb_src || { echo "labirinto: could not enable Debian source lists" >&2; return 1; }
    mkdir -p "$LABIRINTO_WEB_LIBS/src" || return 1
    local log=$LABIRINTO_WEB_LIBS/build.log
    : > "$log"
    local p dir
    for p in "${LABIRINTO_WEB_SOURCES[@]}"; do
        dir=$(find "$LABIRINTO_WEB_LIBS/src" -maxdepth 1 -mindepth 1 -type d -name "$p-[0-9]*" | head -n 1)
        if [ -z "$dir" ]; then
            (cd "$LABIRINTO_WEB_LIBS/src" && apt-get source -qq "$p") >>"$log" 2>&1 || {
                echo "labirinto: apt-get source $p failed (see $log)" >&2
                return 1
            }
        fi
    done
    local src=$LABIRINTO_WEB_LIBS/src
    {
        _labirinto_web_lib sdl2 "$(_labirinto_web_src "$src" libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF &&
        _labirinto_web_lib freetype "$(_labirinto_web_src "$src" freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
        _labirinto_web_lib sdl2_ttf "$(_labirinto_web_src "$src" libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
            -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON &&
        _labirinto_web_lib sdl2_mixer "$(_labirinto_web_src "$src" libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
            -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
            -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON \
            -DSDL2MIXER_INSTALL=ON
    } >>"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        echo "labirinto: building the wasm libraries failed (see $log)" >&2
        return 1
    }
    printf '%s\n' "$want" > "$stamp"
    # Written aside and moved into place, so a half-copied cache is never taken.
    local tmp="$cache.tmp.$$"
    if mkdir -p "$tmp" && cp -a "$prefix/." "$tmp/" && mv -T "$tmp" "$cache" 2>/dev/null; then :; else rm -rf "$tmp"; fi
}

# Builds the game for the browser into build-web/ (page, script, wasm, data), or
# into DIR with more cmake arguments: labirinto_web_build [DIR ARGS...]
labirinto_web_build() {
    labirinto_web_libs || return 1
    local dir=${1:-build-web}
    [ $# -gt 0 ] && shift
    local args=(-DCMAKE_BUILD_TYPE=Release -DLABIRINTO_TESTS=OFF -DLABIRINTO_BENCH=OFF -DLABIRINTO_WERROR=ON
                -DLABIRINTO_WEB_PREFIX="$LABIRINTO_WEB_LIBS/prefix" "$@")
    local stamp="$dir/.labirinto-configure" wanted
    wanted=$(printf '%s\n' "${args[@]}")
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ]; then
        rm -f "$stamp"
        # emcmake echoes the command it runs on stderr; errors still show.
        emcmake cmake -S . -B "$dir" -G Ninja "${args[@]}" 2>&1 >/dev/null | grep -v '^configure: ' >&2
        [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
        printf '%s\n' "$wanted" > "$stamp"
    fi
    local log rc
    log=$(cmake --build "$dir" -- -j"${LABIRINTO_JOBS:-4}" 2>&1)
    rc=$?
    # Progress lines and cmake's re-glob chatter are noise; warnings and errors stay.
    printf '%s\n' "$log" | grep -v -E '^\[[0-9]+/[0-9]+\]|^-- |^ninja: no work to do' || true
    return $rc
}

# The browser tests' one dependency, installed from the committed lock file into
# browser/tests/node_modules (again only when the lock file changed).
labirinto_web_test_deps() {
    if ! command -v npm >/dev/null 2>&1; then
        labirinto_setup npm || { echo "labirinto: the browser tests need npm, which could not be installed" >&2; return 1; }
    fi
    local dir=browser/tests stamp=browser/tests/node_modules/.labirinto-lock
    if [ -f "$stamp" ] && cmp -s "$stamp" "$dir/package-lock.json"; then return 0; fi
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
        echo "labirinto: npm ci in $dir failed" >&2
        return 1
    }
    cp "$dir/package-lock.json" "$stamp"
}
