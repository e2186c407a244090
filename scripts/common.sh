# Sourced by the other scripts: moves to the project's root and offers set-up and build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages SECTION...: installs whatever those sections of packages.txt name and this machine lacks.
install_packages() {
    local section package missing=() sudo=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^\[/{/^[[#]/!p}" scripts/packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
