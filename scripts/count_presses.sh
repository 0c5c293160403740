#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the instructions of each frame row's
# press (bench/frame_bench.cpp) and of the plain rows that count themselves
# as presses (bench/press_count.h), and prints them in one table, largest
# first, flagged where a press needs more than the budget of 16 million
# instructions: 8 ms on a CPU that does 2 G useful instructions a second,
# half a frame at 60 Hz. An instruction count does not depend on the
# machine or on what else runs on it, as a time does.
#
#   bash scripts/count_presses.sh [-j JOBS] [-n PRESSES] [-b BUILD] [-k DIR] [REGEX]
#
#   REGEX  the rows to count (Google Benchmark's filter); by default every
#          frame row but the /dirty ones (the same instructions as their
#          clean rows) and the refused entries' rows (BM_*Refused)
#   -j     rows counted at once (default: the number of cores)
#   -n     presses counted a row, after one uncounted warm-up (default 1:
#          presses of a row differ by a few tenths of a percent at most,
#          as the heap's state differs); a first-press row (.../FirstPress),
#          which has no warm-up and counts the one first press of its
#          process, runs in that many processes instead
#   -b     the build folder holding qfp_bench (default: build-test)
#   -k     keep each counted press's callgrind file in DIR, for
#          callgrind_annotate (DIR/<row>.<press>, '/' in the row made '_')
#
# Each row runs in a valgrind process of its own with instrumentation off
# but for the counted presses, so that the program's start and the replay
# of the steps before the press run several times faster than counted
# (about 5 s a row; the whole table takes a few minutes on two cores).
# Exits 1 when a row could not be counted or a press is over the budget.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

jobs="$(nproc)"
presses=1
build="$root/build-test"
keep=""
budget=16000000
usage() {
  echo "usage: $0 [-j JOBS] [-n PRESSES] [-b BUILD] [-k DIR] [REGEX]" >&2
  exit 2
}
while getopts "j:n:b:k:h" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    n) presses="$OPTARG" ;;
    b) build="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
(($# <= 1)) || usage
[[ "$jobs" =~ ^[1-9][0-9]*$ && "$presses" =~ ^[1-9][0-9]*$ ]] || usage
filter="${1:-}"

bench="$build/qfp_bench"
if [[ ! -x "$bench" ]]; then
  echo "error: no $bench (build with -DQFP_BENCH=ON)" >&2
  exit 2
fi
if ! command -v valgrind >/dev/null; then
  echo "error: valgrind is not installed (Debian: apt-get install valgrind)" >&2
  exit 2
fi
[[ -z "$keep" ]] || mkdir -p "$keep"

export QT_QPA_PLATFORM=offscreen
export QFP_COUNT_PRESSES="$presses"

# The rows' full names (their iteration counts included), as the bench
# lists them in counting mode.
if [[ -n "$filter" ]]; then
  mapfile -t rows < <("$bench" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null)
else
  mapfile -t rows < <("$bench" --benchmark_list_tests --benchmark_filter='^BM_Frame/|Refused' 2>/dev/null |
    grep -v '/dirty/')
fi
if ((${#rows[@]} == 0)); then
  echo "error: no row matches '${filter}'" >&2
  exit 2
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
trap 'kill $(jobs -p) 2>/dev/null; exit 130' INT TERM

# The row as the table names it: without Google Benchmark's suffixes.
short() { sed -E 's#/(iterations:[0-9]+|manual_time|real_time)##g' <<<"$1"; }

# Counts row $2 into $tmp/$1.result: "<largest press> <row>", or
# "failed <row>: <why>".
count_row() {
  local i="$1" row="$2" name out log why
  name="$(short "$row")"
  out="$tmp/$i.out"
  log="$tmp/$i.log"
  if [[ "$name" == */FirstPress ]]; then
    local r
    for ((r = 1; r <= presses; r++)); do
      QFP_COUNT_PRESSES=1 valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out.$r" \
        "$bench" --benchmark_filter="^${row}\$" >>"$log" 2>&1 || true
    done
  else
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
      "$bench" --benchmark_filter="^${row}\$" >"$log" 2>&1 || true
  fi
  # One dump a counted press, each labelled "press".
  local counts
  counts="$(for f in "$out".*; do
    [[ -e "$f" ]] || continue
    awk '/^desc: Trigger: Client Request: press$/ { p = 1 } /^totals:/ && p { print $2 }' "$f"
  done)"
  local n
  n="$(grep -c . <<<"$counts" || true)"
  if [[ "$n" -ne "$presses" ]] || grep -q 'ERROR OCCURRED' "$log"; then
    why="$(grep -o "ERROR OCCURRED: .*" "$log" | head -1 || true)"
    [[ -n "$why" ]] || why="$n of $presses presses counted (a row that does not count its presses?): $(grep . "$log" | tail -1)"
    echo "failed $name: $why" >"$tmp/$i.result"
    return 0
  fi
  if [[ -n "$keep" ]]; then
    local k=1 f
    for f in "$out".*; do
      grep -q '^desc: Trigger: Client Request: press$' "$f" || continue
      cp "$f" "$keep/${name//\//_}.$k"
      k=$((k + 1))
    done
  fi
  echo "$(sort -n <<<"$counts" | tail -1) $name" >"$tmp/$i.result"
}

echo "counting ${#rows[@]} rows, $jobs at a time, $presses press(es) each, under callgrind" >&2
running=0
for i in "${!rows[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  count_row "$i" "${rows[$i]}" &
  running=$((running + 1))
done
wait

cat "$tmp"/*.result >"$tmp/all"
over=0
counted=0
printf 'instructions per press, the largest of %d (callgrind), against a budget of %d M\n' \
  "$presses" $((budget / 1000000))
printf '%10s  %-6s %s\n' "M" "" "row"
while read -r count name; do
  counted=$((counted + 1))
  flag=""
  if ((count > budget)); then
    flag="OVER"
    over=$((over + 1))
  fi
  awk -v c="$count" -v f="$flag" -v n="$name" 'BEGIN { printf "%10.2f  %-6s %s\n", c / 1e6, f, n }'
done < <(grep -v '^failed ' "$tmp/all" | sort -k1,1nr)
failed="$(grep -c '^failed ' "$tmp/all" || true)"
grep '^failed ' "$tmp/all" | sed 's/^failed /  could not count /' || true
printf '%d rows counted, %d over the budget' "$counted" "$over"
((failed == 0)) || printf ', %d could not be counted' "$failed"
printf '\n'
((over == 0 && failed == 0))
