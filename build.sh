#!/usr/bin/env bash
# Wardrift's one entry point: installs what is missing, configures, builds, runs.
#   ./build.sh demo   the plug-in at work on the bundled sample shop file
#   ./build.sh test   every test: native, sanitizers, and 32-bit Windows under wine
#   ./build.sh dist   the release files in dist/ and the release zip
#   ./build.sh fuzz [SECONDS]  fuzz the shop file reader and the tools' input files (default 600 s)
#   ./build.sh bench  the benchmarks, native and in the simulated host, then their ratios
#   ./build.sh deps   only install what is missing
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

export WINEDEBUG=-all
# No network here: keep wine from offering to download Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

packages=(cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686 wine wine32:i386 zip clang-14 libclang-rt-14-dev clang-format
  nlohmann-json3-dev)

format_check() {  # the code follows .clang-format
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

deps() {
  local missing=()
  for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

wine_ready() {
  # The first start of wine makes its prefix; do it once, not in parallel tests.
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
}

werror=OFF
[ -n "${CI:-}" ] && werror=ON

build() {  # build PRESET
  cmake --preset "$1" -DWARDRIFT_WERROR="$werror" >/dev/null
  cmake --build --preset "$1"
}

stage() {  # copy the built programs into dist/
  mkdir -p dist
  cp build/native/tools/catalogue/wardrift-catalogue dist/
  cp build/windows/tools/catalogue/wardrift-catalogue.exe dist/
  cp build/native/tools/doctor/wardrift-doctor dist/
  cp build/windows/tools/doctor/wardrift-doctor.exe dist/
  cp build/windows/plugin/src/plugin/wardrift.asi dist/
}

jobs=$(nproc)

# The fuzz targets, each with the name of its seed corpus and dictionary in fuzz/.
fuzz_targets=(shop_reader_fuzz:shop shop_differential_fuzz:shop shop_file_fuzz:shop
  tool_files_fuzz:tools)

run_fuzz() {  # run_fuzz SECONDS: all targets at once, each for SECONDS
  build fuzz
  # New inputs go to the build folder; fuzz/corpus/KIND holds the seeds and
  # every input that ever broke an invariant, all run first on each start.
  local out=build/fuzz/runs entry target kind inputs total=0 pids=() failed=0
  rm -rf "$out"
  for entry in "${fuzz_targets[@]}"; do
    target=${entry%%:*} kind=${entry#*:}
    mkdir -p "$out/$target/corpus" "$out/$target/failed"
    if [ "$kind" = shop ] && [ -f examples/shopping.dat ]; then
      cp examples/shopping.dat "$out/$target/corpus/sample.dat"
    fi
    "build/fuzz/fuzz/$target" -dict="fuzz/$kind.dict" -max_len=4096 -timeout=10 \
      -max_total_time="$1" -print_final_stats=1 -artifact_prefix="$out/$target/failed/" \
      "$out/$target/corpus" "fuzz/corpus/$kind" >"$out/$target/log" 2>&1 &
    pids+=($!)
  done
  for entry in "${pids[@]}"; do wait "$entry" || failed=1; done

  printf '%-24s %12s %10s\n' target inputs inputs/s
  for entry in "${fuzz_targets[@]}"; do
    target=${entry%%:*} kind=${entry#*:}
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target/log")
    total=$((total + ${inputs:-0}))
    printf '%-24s %12s %10s\n' "$target" "${inputs:-?}" \
      "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target/log")"
    if [ -n "$(ls -A "$out/$target/failed")" ]; then
      # Kept for good: every start runs every input that ever failed.
      cp "$out/$target/failed/"* "fuzz/corpus/$kind/"
      echo "$target failed: its inputs are now in fuzz/corpus/$kind; log: $out/$target/log"
      grep -m3 -E 'invariant broken|ERROR|SUMMARY' "$out/$target/log" || true
    fi
  done
  printf '%-24s %12s\n' all "$total"
  return "$failed"
}

cmd_bench() {
  build bench
  build/bench/bench/wardrift_bench
  wine_ready
  build windows
  echo
  (cd build/windows/simhost/bench && wine wardrift-simhost-bench.exe)
}

cmd_test() {
  deps
  format_check
  wine_ready
  build native
  ctest --preset native -j "$jobs"
  build sanitize
  ctest --preset sanitize -j "$jobs"
  build windows
  ctest --preset windows -j "$jobs"
  run_fuzz 60
  stage
}

cmd_demo() {
  deps
  wine_ready
  build native
  build windows
  stage
  echo "== the plug-in in the simulated host, with the sample shop file"
  (cd build/windows/simhost/demo && wine wardrift-simhost.exe)
}

version() {
  sed -n 's/^project(wardrift VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

cmd_dist() {
  deps
  build native
  build windows
  stage
  local zipfile="wardrift-$(version).zip"
  local files=(wardrift.asi wardrift-catalogue.exe wardrift-doctor.exe Wardrift.txt CHANGELOG.txt
    LICENSE.txt)
  # Texts with CR LF line ends, for Windows editors.
  sed "s/@VERSION@/$(version)/; s/\$/\r/" packaging/PLAYERS.txt >dist/Wardrift.txt
  sed 's/$/\r/' packaging/CHANGELOG.md >dist/CHANGELOG.txt
  sed 's/$/\r/' LICENSE >dist/LICENSE.txt
  rm -f "dist/$zipfile"
  (cd dist && zip -q -X "$zipfile" "${files[@]}")
  echo "packed dist/$zipfile: ${files[*]}"
}

case "${1:-}" in
  deps) deps ;;
  test) cmd_test ;;
  demo) cmd_demo ;;
  dist) cmd_dist ;;
  fuzz) deps; run_fuzz "${2:-600}" ;;
  bench) deps; cmd_bench ;;
  *)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
