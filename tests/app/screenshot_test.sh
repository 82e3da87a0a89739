#!/usr/bin/env bash
# Starts the real program under a real X server, saves its window and checks the picture.
set -euo pipefail
exe=$1
out=$2
mkdir -p "$out"
rm -f "$out/startup.png"
export XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" XDG_RUNTIME_DIR="$out/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A whole start and a clean exit: under the test build's leak checker too, that is exit 0.
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --screenshot "$out/startup.png"
test -s "$out/startup.png"
# The picture is the window: 1024 x 768 at start.
size=$(od -An -tu1 -j16 -N8 "$out/startup.png" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}')
if [ "$size" != "1024x768" ]; then echo "screenshot is $size, expected 1024x768"; exit 1; fi
echo "screenshot saved: $out/startup.png"
