# Installs what the build needs, once. Sourced by ./play and ./test.
# Usage: labirinto_setup [extra packages...]

# What ./package needs beyond the build: dpkg-shlibdeps and dpkg-buildflags, file (for
# CPack's stripping and dependency scan), and the validators of the package, the
# metainfo and the desktop entry.
labirinto_package_tools=(dpkg-dev file lintian appstream desktop-file-utils)

labirinto_setup() {
    local packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
                    libsdl2-image-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core python3 "$@")
    local missing=()
    local p
    for p in "${packages[@]}"; do
        if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "labirinto: missing packages (${missing[*]}) and no apt-get to install them; install them by hand" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "labirinto: missing packages (${missing[*]}); run as root or install sudo to let me install them" >&2
            return 1
        fi
    fi
    echo "labirinto: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "labirinto: could not install ${missing[*]}" >&2
        return 1
    fi
}

# Configures and builds one build folder. The configure step runs again whenever the
# options differ from the ones the folder was last configured with, so an option
# added later is not silently ignored. LABIRINTO_JOBS caps the parallel jobs.
labirinto_build() {
    local dir=$1
    shift
    local stamp="$dir/.labirinto-configure" wanted
    wanted=$(printf '%s\n' "$@")
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ]; then
        rm -f "$stamp"
        cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
        printf '%s\n' "$wanted" > "$stamp"
    fi
    local log rc
    log=$(cmake --build "$dir" -- -j"${LABIRINTO_JOBS:-$(nproc)}" 2>&1)
    rc=$?
    # Progress lines are noise; warnings and errors stay.
    printf '%s\n' "$log" | grep -v -E '^\[[0-9]+/[0-9]+\]' | grep -v '^ninja: no work to do' || true
    return $rc
}
