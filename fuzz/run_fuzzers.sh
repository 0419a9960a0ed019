#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# one for the given number of seconds (default 60) on a copy of its seeds.
# Crashes are written to fuzz-findings/. Exits non-zero on any finding.
set -eu
seconds=${1:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DFUZZ=ON -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

findings="$top/fuzz-findings"
mkdir -p "$findings"
status=0
run() {
  target=$1; seeds=$2
  work=$(mktemp -d)
  cp "$top/fuzz/seeds/$seeds"/* "$work/"
  # Kept findings run first, so a fixed crash stays fixed under clang's sanitizers too.
  if [ -d "$top/fuzz/findings/$target" ]; then cp "$top/fuzz/findings/$target"/* "$work/"; fi
  echo "== $target ($seconds s)"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=90000 -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$findings/$target-" -print_final_stats=1 "$work" 2>"$work.log"; then
    status=1
    tail -n 40 "$work.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ *DONE)' "$work.log" || true
  grep -E 'cov: [0-9]+' "$work.log" | tail -n 1 || true
  rm -rf "$work" "$work.log"
}
run fuzz_glyphwerk_exp_reader exp
run fuzz_glyphwerk_convert exp
run fuzz_glyphwerk_addon addon
run fuzz_zeichenwandler_exp_reader exp
run fuzz_zeichenwandler_package package
run fuzz_sumseal sumseal
run fuzz_glyphview_decode glyphview
run fuzz_expfont_import expfont
run fuzz_expfont_text text
run fuzz_bdf_encodings bdf_encodings
run fuzz_file_checks checks
exit $status
