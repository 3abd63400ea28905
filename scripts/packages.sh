# Installs the Debian packages given as arguments that are not installed yet,
# with apt-get, as root or through sudo. Sourced by scripts/test and scripts/run.
install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo -n)
  fi
  # Another install under way holds the package manager's lock: wait for it, up to ten minutes.
  local wait=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
}

# What building, testing and running the programs needs.
SMITH_PACKAGES=(cmake ninja-build g++ libgtest-dev qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n fonts-dejavu-core)
# What the real-X11 tests drive the windows with.
SMITH_X11_TEST_PACKAGES=(xvfb xauth xdotool x11-xserver-utils xclip)
# What cross-building for Windows and running the tests and the programs under Wine needs.
SMITH_WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64 wine wine64 fonts-wine googletest xvfb xauth xdotool netpbm)
# What building the packages and checking them needs.
SMITH_PACKAGE_TOOLS=(dpkg-dev lintian desktop-file-utils appstream nsis)
# What building Qt for Windows from Debian's source package needs.
SMITH_WINDOWS_QT_PACKAGES=(g++-mingw-w64-x86-64 dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools patch xz-utils)
