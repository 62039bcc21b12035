# Shared by ./run and ./test: installs what is missing, and builds. Sourced, with $root set to the checkout.

listed_packages() {
    sed 's/#.*//' "$root/packaging/packages.txt" | xargs -n 1
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_packages() {
    if ! is_debian_12; then
        [ -d "$root/build" ] && return
        echo "This is not Debian 12, so nothing is installed for you. Talvik needs your system's versions of:"
        listed_packages | xargs | fold -s -w 100
        return
    fi
    local installed missing sudo=
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
    missing=$(comm -23 <(listed_packages | sort) <(sort -u <<<"$installed") | xargs)
    [ -n "$missing" ] || return 0
    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing the missing packages${sudo:+ with sudo}: $missing"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
