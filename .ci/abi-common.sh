# Shared by .ci/check-abi, .ci/update-abi-record and .ci/test-check-abi
# (sourced, not run, from the root of a work tree).
#
# The record: abi/BasePluginUtilities.abi (libabigail's abidw of the library
# as build/abi builds it) and abi/BasePluginUtilities.version (the project
# version it was made for). Both scripts build that library themselves from
# the work tree they live in, so the record and the check always describe the
# same build, never a stale one or one made with other flags.
record=abi/BasePluginUtilities.abi
record_version_file=abi/BasePluginUtilities.version
abi_build=build/abi

# Exit statuses of check-abi: 1 means "the ABI or the version bookkeeping is
# wrong", 2 anything else (missing tool, failed build, unreadable library), so
# that a test can tell a detected break from a broken check.
abi_fail() { echo "$(basename "$0"): $*" >&2; exit 1; }
abi_error() { echo "$(basename "$0"): $*" >&2; exit 2; }

for tool in abidw:abigail-tools abidiff:abigail-tools readelf:binutils; do
  command -v "${tool%%:*}" >/dev/null \
    || abi_error "${tool%%:*} not found; install it with: bash cmake/install-dependencies.sh ${tool#*:}"
done

# The version is told once, in the top-level CMakeLists.txt.
project_version=$(sed -n 's/^project(BasePluginUtilities VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$project_version" ] || abi_error "no project version in CMakeLists.txt"

# A version exists for users only with its CHANGELOG.md entry, and the newest
# entry is the project's version: raising the version without saying what
# changed fails here, as does a version that went backwards.
require_changelog_entry() {
  local newest
  newest=$(sed -n 's/^## \[\([0-9][0-9.]*\)\].*/\1/p' CHANGELOG.md | head -n 1)
  [ "$newest" = "$project_version" ] || abi_fail "the project is at version $project_version, but the newest" \
    "CHANGELOG.md entry is ${newest:-missing}; add a '## [$project_version] - Unreleased' entry that says what changed"
}

# Builds the library to check: Debug (-g) with g++, and
#  - -femit-class-debug-always: GCC otherwise describes a class only in the
#    unit that emits its vtable; a class with inline constructors and no
#    out-of-line virtual (EntityCompare, UStringLessCompare) would reach the
#    debug information as a bare declaration, and a virtual function added to
#    it would change nothing abidiff can see;
#  - -fdebug-prefix-map: the units' names and folders are relative to the work
#    tree, so the record is the same from every checkout.
# The consumers' parts (tests, tools, benchmarks, install rules) are off.
build_checked_library() {
  local flags="-femit-class-debug-always -fdebug-prefix-map=$PWD/="
  mkdir -p "$abi_build"
  cmake -S . -B "$abi_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
    "-DCMAKE_CXX_FLAGS=$flags" -DBPU_BUILD_TESTS=OFF -DBPU_BUILD_TOOLS=OFF -DBPU_BUILD_BENCHMARKS=OFF \
    -DBPU_INSTALL=OFF -DBPU_INSTALL_MISSING_DEPENDENCIES=OFF > "$abi_build/configure.log" 2>&1 \
    || { cat "$abi_build/configure.log" >&2; abi_error "configuring $abi_build failed"; }
  cmake --build "$abi_build" --target BasePluginUtilities > "$abi_build/build.log" 2>&1 \
    || { cat "$abi_build/build.log" >&2; abi_error "building $abi_build failed"; }
  checked_library=$(readlink -f "$abi_build/lib/libBasePluginUtilities.so")
  [ -f "$checked_library" ] || abi_error "no library in $abi_build"
}

# abidiff compares the types it finds in the debug information; without it,
# only symbol names are left and a changed class layout passes unseen.
require_debug_info() {
  readelf -S --wide "$1" | grep -q ' \.debug_info ' \
    || abi_error "$1 carries no debug information, so its ABI cannot be compared"
}

# abidw of the library, without the paths and source locations that differ
# between checkouts, with type ids that do not depend on the reading order.
abi_dump() {
  abidw --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash "$1"
}

# Every class the library exports must be described with its full type (size,
# members, vtable), or the comparison is blind to it. The classes: those the
# public headers mark with the export macro and the seven exception classes.
exported_classes() {
  sed -n 's/^\(class\|struct\) BASEPLUGINUTILITIES_API \([A-Za-z_][A-Za-z0-9_]*\).*/\2/p' Utilities/include/Utilities/*.h
  sed -n 's/^FRAMEWORK_EXCEPTION([^,]*, *\([A-Za-z_][A-Za-z0-9_]*\),.*/\1/p' framework/include/exceptions/FrameworkExceptions.def
}
require_full_types() {
  local dump=$1 class missing=()
  for class in $(exported_classes); do
    grep -q "<class-decl name='$class' size-in-bits=" "$dump" || missing+=("$class")
  done
  [ ${#missing[@]} -eq 0 ] || abi_error "the debug information lacks the full type of: ${missing[*]}"
  if grep -q "$PWD" "$dump"; then abi_error "the ABI dump names the work tree ($PWD)"; fi
}
