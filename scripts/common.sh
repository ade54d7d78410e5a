# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation)
display_packages=(xvfb xauth x11-xkb-utils openbox)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here, so nothing is installed. You need your system's counterparts of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. As root, install them with:" \
                "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]: an optimised build, unless an option says otherwise.
build() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "${@:3}"
    cmake --build "$root/$1" --target "$2"
}
