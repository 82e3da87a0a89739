#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop can list and start the game:
# the program, its data, the desktop entry, the icon it names and the AppStream metadata.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.tambhearts.TambHearts
entry="$prefix/share/applications/$id.desktop"
test -x "$prefix/bin/tambhearts"
test -d "$prefix/share/tambhearts/Images"
test -f "$prefix/share/tambhearts/Help/index.html"
test -f "$entry"
grep -qx "Exec=tambhearts" "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -s "$prefix/share/icons/hicolor/128x128/apps/$icon.png"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml"
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null; fi
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
echo "installed and listed: $entry"
