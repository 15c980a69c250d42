#!/usr/bin/env bash
# Installs what the builds and tests need, with apt-get when run as root;
# otherwise names the packages to install and fails.
# Usage: tools/deps.sh host|windows|measure ...
set -euo pipefail

packages_for() {
    case $1 in
        host) echo "g++ cmake make libgtest-dev python3" ;;
        windows) echo "g++-mingw-w64-i686 googletest wine wine32:i386" ;;
        measure) echo "gcc valgrind strace" ;;
        *) echo "tools/deps.sh: unknown target '$1' (host, windows or measure)" >&2; exit 2 ;;
    esac
}

installed() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

missing=()
needs_i386=false
for target in "$@"; do
    for package in $(packages_for "$target"); do
        installed "$package" || missing+=("$package")
        [[ $package == *:i386 ]] && needs_i386=true
    done
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1 || [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    $needs_i386 && echo "  dpkg --add-architecture i386" >&2
    echo "  apt-get update && apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing ${missing[*]}"
if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
