# Shared by .ci/check-abi and .ci/update-abi-record (sourced, not run).
# The record: abi/BasePluginUtilities.abi (libabigail's abidw of the library
# of a Debug build, which carries the debug information abidw reads) and
# abi/BasePluginUtilities.version (the project version it was made for).
record=abi/BasePluginUtilities.abi
record_version_file=abi/BasePluginUtilities.version

for tool in abidw abidiff; do
  command -v "$tool" >/dev/null || {
    echo "$0: $tool not found; install it with: bash cmake/install-dependencies.sh abigail-tools" >&2
    exit 1
  }
done

# The version is told once, in the top-level CMakeLists.txt.
project_version=$(sed -n 's/^project(BasePluginUtilities VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$project_version" ] || { echo "$0: no project version in CMakeLists.txt" >&2; exit 1; }

# abidw of a built library, without the paths and source locations that differ
# between checkouts, with type ids that do not depend on the reading order.
abi_dump() {
  abidw --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash "$1"
}

library_of() {
  local library
  library=$(readlink -f "$1/lib/libBasePluginUtilities.so")
  [ -f "$library" ] || { echo "$0: no library in $1 (build it first)" >&2; exit 1; }
  echo "$library"
}
