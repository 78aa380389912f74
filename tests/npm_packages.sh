# Sourced by test scripts that check against npm reference packages.
#   need_npm_packages DIR PACKAGE...
# Installs the packages into DIR (once; each test has its own DIR, so tests
# running side by side never share an install) and points NODE_PATH at them.
# Without node, npm or the registry the test is skipped (exit 77).
need_npm_packages() {
    local dir=$1 missing="" p
    shift
    command -v node > /dev/null && command -v npm > /dev/null || { echo "node/npm missing: skipped"; exit 77; }
    for p in "$@"; do
        [ -d "$dir/node_modules/${p%@*}" ] || missing="$missing $p"
    done
    if [ -n "$missing" ]; then
        mkdir -p "$dir"
        # shellcheck disable=SC2086
        (cd "$dir" && npm install --no-audit --no-fund --silent $missing > npm.log 2>&1) ||
            { echo "npm install$missing failed: skipped"; cat "$dir/npm.log"; exit 77; }
    fi
    export NODE_PATH="$dir/node_modules"
}
