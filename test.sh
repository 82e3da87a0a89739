#!/usr/bin/env bash
# Installs what is missing, builds the test build (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMB_TESTS=ON -DTAMB_SANITIZE=ON -DTAMB_BENCH=ON
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"

# The fuzz targets (fuzz/): a clang build of the layers below the presentation, each target run a
# fixed number of times from its seeds. The runs grow a scratch copy of the seeds, never fuzz/corpus;
# a finding stops the script and its input is kept in fuzz/findings/. TAMB_SKIP_FUZZ=1 skips this.
[[ "${TAMB_SKIP_FUZZ:-0}" == 1 ]] && exit 0
fuzz_build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DTAMB_FUZZ=ON
cmake --build "$fuzz_build" -j"$(nproc)" --target fuzz_all
mkdir -p fuzz/findings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# target, runs, longest input: the game options target resets a whole game several times a run, so
# it runs fewer times.
while read -r target runs max_len; do
  cp -r "fuzz/corpus/$target" "$scratch/$target"
  start=$SECONDS
  if ! "$fuzz_build/fuzz/fuzz_$target" -seed=1 -runs="$runs" -max_len="$max_len" -timeout=30 \
      -rss_limit_mb=2048 -artifact_prefix=fuzz/findings/ "$scratch/$target" </dev/null >"$scratch/$target.log" 2>&1; then
    tail -n 40 "$scratch/$target.log"
    echo "fuzz_$target found a problem; its input is in fuzz/findings/" >&2
    exit 1
  fi
  echo "fuzz_$target: $runs runs in $((SECONDS - start)) s, no finding"
done <<'TARGETS'
settings 20000 2048
text 20000 4096
option_text 20000 1024
game_options 600 512
keyed_text 20000 2048
command_line 20000 512
names 20000 256
saved_game 20000 8192
TARGETS
