# Sourced by the other scripts: what the project needs, by its name in Debian 12, and how to get it.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libgl1 libegl1 libgl1-mesa-dri
    libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev libspdlog-dev libcli11-dev
    librsvg2-dev libpugixml-dev libgtest-dev libgmock-dev libcpp-httplib-dev libqoi-dev
    fonts-smiley-sans fonts-wqy-microhei
)
TEST_PACKAGES=(xvfb xauth xdotool sqlite3 strace)

# Installs those of the given packages that are missing. Without Debian's tools it names them and hopes for the best.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -d build ]] || echo "This is not Debian: install your system's equivalents of: $*" >&2
        return 0
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    if ! { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
        echo "Could not install the packages. Install these, then try again: ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2
}
