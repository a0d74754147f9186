# Shared set-up of scripts/play and scripts/test: installs the Debian packages a command needs
# (when root), then configures and builds one build folder. Sourced, not run.
set -euo pipefail

FIGHTGAME_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Build jobs: one per processor, unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
FIGHTGAME_JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# What the game needs to be built and played (xdg-open, from xdg-utils, opens the browser).
FIGHTGAME_GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev xdg-utils
)
# What the tests and benchmarks need besides (git for the install from a fresh clone, strace to
# see a screenshot's folder synced, Mesa's OpenGL in software for the window tests on SDL's
# OpenGL renderer without a display).
FIGHTGAME_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils git strace
  libegl1 libgl1 libgl1-mesa-dri
)

# fightgame_install_packages [PACKAGE...]: the packages given, or without any, all of them.
fightgame_install_packages() {
  [ $# -eq 0 ] && set -- "${FIGHTGAME_GAME_PACKAGES[@]}" "${FIGHTGAME_TEST_PACKAGES[@]}"
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "These Debian packages are missing. Install them, then run this again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# fightgame_configure DIR [cmake options...]
fightgame_configure() {
  local dir="$1"
  shift
  cmake -S "$FIGHTGAME_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# fightgame_build DIR [cmake options...]: configures and builds everything.
fightgame_build() {
  fightgame_configure "$@"
  cmake --build "$1" --parallel "$FIGHTGAME_JOBS"
}
