# Shared by the command-line tests: a temporary working folder and the
# checks that count failures. Source it after reading the arguments.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # description, condition result
  if [ "$2" -ne 0 ]; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
has_line() { grep -qxF -- "$2" "$1"; }
