# Shared by scripts/test and scripts/run: install what is missing, then configure and build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

install_packages() {
    local missing=() pkg
    while read -r pkg; do
        [ -n "$pkg" ] || continue
        case "$pkg" in \#*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done <"$root/scripts/debian-packages"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build <build folder> [cmake options...] [-- build options...]
configure_and_build() {
    local folder=$1 configure=() arg
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    cmake -S "$root" -B "$folder" -G Ninja "${configure[@]}"
    cmake --build "$folder" -j "$(nproc)" "$@"
}
