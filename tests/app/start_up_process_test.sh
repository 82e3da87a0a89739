#!/usr/bin/env bash
# Two real starts of the program on one X server: the start-up log names every step in order and
# survives only a start that was killed; an orderly end removes it; a second start hands over to
# the first and ends, and once the first is gone a new start runs.
set -euo pipefail
exe=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
export XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" XDG_RUNTIME_DIR="$out/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
log="$XDG_DATA_HOME/TambHearts/StartupLog.txt"
# The startup menu waits for a choice; its own tests drive it, here it stays off.
mkdir -p "$XDG_CONFIG_HOME/TambHearts"
printf '[Player Options]\nMenuOnStartup=N\n' >"$XDG_CONFIG_HOME/TambHearts/settings.ini"

fail() { echo "FAIL: $*"; exit 1; }

# Waits up to 120 s for a line in the start-up log (a sanitised build on a busy machine is slow).
wait_for_step() {
  for _ in $(seq 1200); do
    grep -q "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the log never reached \"$1\""
}

run_under_x() {
  Xvfb "$1" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  echo $! >"$out/xvfb.pid"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${1#:}" ] && return 0; sleep 0.1; done
  fail "no X server on $1"
}

# Far above the displays xvfb-run -a hands out (from 99 up) to the window tests running alongside.
display=":$((500 + RANDOM % 400))"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((500 + RANDOM % 400))"; done
run_under_x "$display"
trap 'kill $(cat "$out/xvfb.pid") 2>/dev/null || true' EXIT
export DISPLAY="$display"

# 1. A start killed at the table leaves its log, every step in order.
"$exe" /name Tester >"$out/first.log" 2>&1 &
first=$!
wait_for_step "STEP 14:"
kill -KILL "$first"; wait "$first" 2>/dev/null || true
grep -o '^STEP [0-9]*' "$log" | awk '{print $2}' >"$out/steps"
[ "$(head -n1 "$out/steps")" = 0 ] || fail "the log does not start at step 0"
sort -n -c "$out/steps" || fail "the steps are out of order: $(tr '\n' ' ' <"$out/steps")"
[ "$(wc -l <"$out/steps")" -ge 12 ] || fail "steps missing: $(tr '\n' ' ' <"$out/steps")"
grep -q "Processing cmdline args: tambhearts /name Tester" "$log" || fail "the command line is not logged"

# 2. The lock of the killed start went with it: a new start runs, and a second start hands over.
# The mark tells the killed start's log from the new one, which must begin afresh.
echo "MARK: left by the killed start" >>"$log"
"$exe" /name Tester >"$out/second.log" 2>&1 &
second=$!
# Both questions are asked of one reading of the log: the new start removes the old log before it
# writes its own, so two readings could see the old log's step 14 and then no mark at all.
own_log_at_step_14() {
  local text
  text=$(cat "$log" 2>/dev/null) || return 1
  grep -q "STEP 14:" <<<"$text" && ! grep -q "^MARK:" <<<"$text"
}
for _ in $(seq 1200); do
  own_log_at_step_14 && break
  sleep 0.1
done
own_log_at_step_14 || fail "the new start never reached step 14 in a log of its own"
kill -0 "$second" 2>/dev/null || fail "the new start ended at once: $(grep -v ALSA "$out/second.log" | tail -n3)"
[ "$(grep -c '^STEP 0:' "$log")" = 1 ] || fail "the old log was not begun afresh"
timeout 20 "$exe" /name Tester >"$out/third.log" 2>&1 || fail "the second copy did not end by itself"
grep -q "already running" "$out/third.log" || fail "the second copy did not say the game runs"
kill -0 "$second" || fail "the first copy ended"

# 3. An orderly end (the desktop asks the program to close) removes the log.
kill -TERM "$second"
status=0
wait "$second" || status=$?
[ "$status" = 0 ] || fail "the orderly end exited $status: $(tail -n5 "$out/second.log")"
[ ! -e "$log" ] || fail "the log outlived an orderly end"
echo "start-up log, single instance and shut-down behave"
