# What ./run and ./check share. Expects $root to name the top of the project.

# install_packages [LIST]: the packages of LIST, packages.txt by default, that are missing.
install_packages() {
    local wanted missing sudo=
    wanted=$(grep -v '^#' "${1:-$root/packages.txt}" | sort)
    # shellcheck disable=SC2086
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET]. JOBS limits how many compilers run at once.
build() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1"
    cmake --build "$root/build/$1" --parallel "${JOBS:-$(nproc)}" --target "${2:-all}"
}
