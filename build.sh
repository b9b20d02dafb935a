#!/usr/bin/env bash
# Wardrift's one entry point: installs what is missing, configures, builds, runs.
#   ./build.sh demo   the plug-in at work on the bundled sample shop file
#   ./build.sh test   every test: native, sanitizers, and 32-bit Windows under wine
#   ./build.sh dist   the release files in dist/ and the release zip
#   ./build.sh reproduce  the release twice, in clean trees, compared byte for byte
#   ./build.sh fuzz [SECONDS]  fuzz the shop file reader and the tools' input files (default 600 s)
#   ./build.sh bench  the benchmarks, native and in the simulated host, then their ratios
#   ./build.sh deps   only install what is missing
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

export WINEDEBUG=-all
# No network here: keep wine from offering to download Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

# locales-all: the doctor is tested under wine in each of its languages, which
# wine takes from the locale its process runs in.
packages=(cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686 wine wine32:i386 zip unzip clang-14 libclang-rt-14-dev clang-format
  nlohmann-json3-dev locales-all xvfb imagemagick)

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

# What ends with the script, last started first ended.
cleanup=()
on_exit() {
  local i
  for ((i = ${#cleanup[@]} - 1; i >= 0; i--)); do eval "${cleanup[i]}"; done
}
trap on_exit EXIT

wine_ready() {
  # The first start of wine makes its prefix; do it once, not in parallel tests.
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
}

# One wine server for a whole test run. Left to itself, the server shuts down
# whenever no wine program runs for a moment, as between two test programs,
# and a program that starts just then dies before its first line ("wine client
# error:0: recvmsg: Connection reset by peer"). The server's own background
# programs start here, away from any test's output, which they would hold
# open for as long as the server runs. A server that was running already is
# left as it is.
wine_hold() {
  if wineserver -p 2>/dev/null; then
    cleanup+=('wineserver -k 2>/dev/null || true')
    wineboot -i </dev/null >/dev/null 2>&1 || true
  fi
}

# An X display for the doctor's window under wine: a virtual one (Xvfb) where
# there is none, as in CI, for as long as the script runs.
x_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  cleanup+=("kill $! 2>/dev/null || true")
  for _ in $(seq 100); do
    [ -s "$number" ] && break
    sleep 0.1
  done
  if ! [ -s "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$(cat "$number")"
  export DISPLAY
  rm -f "$number"
}

werror=OFF
[ -n "${CI:-}" ] && werror=ON

build() {  # build PRESET
  cmake --preset "$1" -DWARDRIFT_WERROR="$werror" >/dev/null
  cmake --build --preset "$1"
}

stage() {  # the release's files and the native tools in dist/
  mkdir -p dist
  cp build/native/tools/catalogue/wardrift-catalogue dist/
  cp build/native/tools/doctor/wardrift-doctor dist/
  cmake --install build/windows --prefix "$root/dist" >/dev/null
}

pack() {  # pack BUILD: the release zip of a windows build, alone in BUILD/package
  rm -rf "$1/package"
  cpack --config "$1/CPackConfig.cmake" -B "$1/package" >/dev/null
}

jobs=$(nproc)

# The fuzz targets, each with the name of its seed corpus and dictionary in fuzz/.
fuzz_targets=(shop_reader_fuzz:shop shop_differential_fuzz:shop shop_file_fuzz:shop
  tool_files_fuzz:tools game_image_fuzz:tools version_resource_fuzz:version
  catalogue_forms_fuzz:shop)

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
  echo
  build/bench/bench/wardrift_catalogue_tool_bench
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
  x_display
  wine_hold
  ctest --preset windows -j "$jobs"
  cmd_reproduce
  # What dist packs, the tested build, is that same release.
  pack build/windows
  same_release build/reproduce/a build/windows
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

cmd_dist() {
  deps
  build native
  build windows
  stage
  pack build/windows
  local zip=(build/windows/package/*.zip)
  cp "${zip[0]}" dist/
  echo "packed dist/${zip[0]##*/}:" $(unzip -Z1 "${zip[0]}")
}

release_build() {  # release_build SOURCE BUILD: a clean build of the release alone, and its zip
  rm -rf "$2"
  cmake -S "$1" --preset windows -B "$2" -DWARDRIFT_TESTS=OFF -DWARDRIFT_WERROR="$werror" >/dev/null
  cmake --build "$2"
  pack "$2"
}

same_release() {  # same_release BUILD BUILD: their release zips, byte for byte
  local a=("$1"/package/*.zip) b=("$2"/package/*.zip) file
  if cmp -s "${a[0]}" "${b[0]}"; then
    echo "the same release from $1 and $2: $(sha256sum "${a[0]}")"
    return 0
  fi
  echo "the release zips of $1 and $2 differ; their files, then their entries:"
  rm -rf "$1/unpacked" "$2/unpacked"
  unzip -q "${a[0]}" -d "$1/unpacked"
  unzip -q "${b[0]}" -d "$2/unpacked"
  for file in $(unzip -Z1 "${a[0]}"); do
    cmp "$1/unpacked/$file" "$2/unpacked/$file" || true
  done
  diff <(zipinfo "${a[0]}" | tail -n +2) <(zipinfo "${b[0]}" | tail -n +2) || true
  return 1
}

cmd_reproduce() {  # the release from two clean trees, byte for byte
  local out=build/reproduce
  rm -rf "$out"
  mkdir -p "$out/source"
  # The second tree builds a copy of the sources in another place, later, in
  # another time zone (a POSIX one, UTC+13:45, which needs no tzdata) and
  # umask, with the commit's time handed over as SOURCE_DATE_EPOCH.
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    xargs -0 cp --parents -t "$out/source"
  release_build . "$out/a"
  (
    umask 077
    TZ=XYZ-13:45 SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) release_build "$out/source" "$out/b"
  )
  same_release "$out/a" "$out/b"
}

case "${1:-}" in
  deps) deps ;;
  test) cmd_test ;;
  demo) cmd_demo ;;
  dist) cmd_dist ;;
  reproduce) deps; cmd_reproduce ;;
  fuzz) deps; run_fuzz "${2:-600}" ;;
  bench) deps; cmd_bench ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
