# Shared by the scripts at the top of the tree, which set $root before they read this file.
# Everything here writes to stderr only, and nothing at all when there is nothing to do.

# What to tell the user when the build fails.
advice=
fail() {
    if [[ -n $advice ]]; then echo "$advice" >&2; fi
    exit 1
}

# require_packages GROUP...: installs what is missing of those groups of packages.txt.
require_packages() {
    local group package wanted=() missing=() as_root=()
    while read -r group package; do
        if [[ -n $package && " $* " == *" $group "* ]]; then wanted+=("$package"); fi
    done <"$root/packages.txt"

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        advice="This is not Debian. The build needs your system's form of: ${wanted[*]}"
        return 0
    fi

    for package in "${wanted[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then return 0; fi

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: prepares build/PRESET, unless that has been done.
configure() {
    if [[ ! -f $root/build/$1/build.ninja ]]; then cmake -S "$root" --preset "$1" >&2 || fail; fi
}

# build PRESET: brings build/PRESET up to date.
build() {
    mkdir -p "$root/build"
    {
        flock 9 # Two runs at once, as in a pipeline, take turns.
        configure "$1"
        cmake --build "$root/build/$1" | sed -u '/^ninja: no work to do/d' >&2 || fail
    } 9>"$root/build/$1.lock"
}
