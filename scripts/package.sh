#!/usr/bin/env bash
# Builds the Debian packages worklark and worklark-service into dist/ from debian/, with
# Debian's build flags (hardening included), and checks them with lintian: any error or
# warning fails.
#   bash scripts/package.sh                     compiles the program for the packages
#   bash scripts/package.sh --from-build build  packs a tree built already (as the tests do),
#                                               compiling nothing again
# The Debian packages it needs are installed by scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

prebuilt=
if [ "${1:-}" = "--from-build" ]; then
    prebuilt=$(realpath "${2:?name the build folder}")
    [ -f "$prebuilt/CMakeCache.txt" ] || { echo "package.sh: $prebuilt is not a build folder" >&2; exit 2; }
elif [ $# -gt 0 ]; then
    echo "Usage: package.sh [--from-build BUILD_FOLDER]" >&2
    exit 2
fi

if [ -z "$prebuilt" ]; then
    dpkg-checkbuilddeps
fi
# debian/rules works in debian/; what it leaves there is its own and goes again.
rm -rf debian/tmp debian/worklark debian/worklark-service debian/.debhelper debian/files \
    debian/*.substvars debian/*.debhelper.log debian/debhelper-build-stamp
mkdir -p dist
rm -f dist/*.deb
export WORKLARK_PREBUILT=$prebuilt
# debhelper compiles with one job unless told how many.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
# The packages need no root to be built (Rules-Requires-Root: no). dpkg-buildpackage tells
# debhelper so; run directly, debian/rules has to be told, or dh_testroot stops a user's build
# and dh_builddeb gives the files that user's name instead of root's.
export DEB_RULES_REQUIRES_ROOT=no
debian/rules build
debian/rules binary

echo "== lintian"
if ! lintian --fail-on error,warning dist/*.deb; then
    echo "package.sh: lintian found errors or warnings" >&2
    exit 1
fi
ls -l dist/*.deb
echo "== packages built in $((SECONDS - start)) s"
