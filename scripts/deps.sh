# Shared by scripts/play and scripts/test: installs the Debian packages the game needs when they are missing.
# As root it runs apt-get; otherwise it prints the one command to run and stops.
GAME_PACKAGES=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libpng-dev libzip-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libvorbis-dev libcairo2-dev libinih-dev
  fonts-noto-core fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)

game_missing_packages() {
  local missing=() p
  for p in "${GAME_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

game_install_deps() {
  local missing
  missing=$(game_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}
