# Shared by the tests that build the Debian packages or install them in a chroot. Sourced.

# The exit status CTest counts as a skip (SKIP_RETURN_CODE), with the reason on one line.
skip() {
  echo "skipped: $*"
  exit 77
}

# Runs a command as root: directly where the test is root, else through password-less sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

# Skips the test where nothing can run as root: a chroot needs it.
need_root() {
  if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    skip "$1 needs root, and sudo asks for a password"
  fi
}

# The Debian mirror apt is configured with for bookworm's main component, as apt lists it.
debian_mirror() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' 'Created-By: Packages' |
    awk '$2 == "bookworm" && $3 == "main" && $4 == "Debian" { print $1; exit }'
}

# The one file matching a pattern in a folder, or a failure naming what the folder holds.
only_file() {
  local found=("$1"/$2)
  if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    echo "expected one $2 in $1, found: $(ls "$1" 2>&1 | tr '\n' ' ')" >&2
    return 1
  fi
  echo "${found[0]}"
}
