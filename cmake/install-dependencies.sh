#!/usr/bin/env bash
# Installs Debian packages that the build needs beyond the base image: the ones
# named on the command line, or without arguments every build dependency.
# Called by the configure step only when BPU_INSTALL_MISSING_DEPENDENCIES is
# ON, and by CI for its own tools; safe to run again.
set -euo pipefail
if [ $# -gt 0 ]; then
  packages=("$@")
else
  # doxygen: the api-docs target (the API reference), which CI builds.
  packages=(cmake ninja-build g++ libicu-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev doxygen)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-dependencies: apt-get not found; please install: ${missing[*]}" >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "install-dependencies: need root to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt-get or dpkg may hold the lock (an unattended upgrade, another
# build's install): wait for it, a bounded time (BPU_DPKG_LOCK_TIMEOUT seconds,
# default 600), rather than fail at once.
lock=(-o "DPkg::Lock::Timeout=${BPU_DPKG_LOCK_TIMEOUT:-600}")
$sudo apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}" \
  || { $sudo apt-get "${lock[@]}" update && $sudo apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"; }
