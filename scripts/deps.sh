# Sourced by scripts/play and scripts/test: makes sure the Debian packages the game
# builds and runs with are on the machine.
PINAFORE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri fonts-dejavu-core librsvg2-bin pngquant optipng vorbis-tools python3
  libx11-dev libpng-dev xvfb xdotool openbox
)

pinafore_install_deps() {
  local missing=()
  for p in "${PINAFORE_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

pinafore_configure() { # build-dir [cmake args...]
  local dir=$1; shift
  cmake -S "$PINAFORE_ROOT" -B "$PINAFORE_ROOT/$dir" -G Ninja "$@" >/dev/null
}
