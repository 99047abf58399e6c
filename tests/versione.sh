#!/usr/bin/env bash
# One version everywhere: project(VERSION), which names the Windows zip and
# the exe's version resource, and the newest entry of debian/changelog,
# which names the Debian package.
set -euo pipefail
radice=$1
progetto=$(sed -n 's/^project(matrici VERSION \([0-9.]*\).*/\1/p' "$radice/CMakeLists.txt")
debian=$(sed -n '1s/^matrici (\([^)]*\)).*/\1/p' "$radice/debian/changelog")
if [ -z "$progetto" ] || [ "$progetto" != "$debian" ]; then
  echo "project(VERSION) is '$progetto', debian/changelog says '$debian'" >&2
  exit 1
fi
echo "version $progetto everywhere"
