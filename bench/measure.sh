#!/usr/bin/env bash
# Measures the Linux program against a C program that makes the same two
# writes: instructions of the whole process under callgrind (at most 1.05
# times the reference's), heap allocations (none) and write calls (two).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh host measure
cmake --preset default --log-level=WARNING >/dev/null
cmake --build --preset default --target name-search >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=build/default/name-search
reference=$work/reference
cc -O2 -o "$reference" bench/reference.c
cmp <("$program") <("$reference") || { echo "the reference prints other bytes" >&2; exit 1; }

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
allocations() {
    valgrind "$1" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,
}
writes() {
    strace -f -e trace=write -o "$work/strace.out" "$1" >/dev/null
    grep -c '^[0-9]* *write(' "$work/strace.out"
}

ours=$(instructions "$program")
theirs=$(instructions "$reference")
ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
heap=$(allocations "$program")
calls=$(writes "$program")

printf 'instructions: %s (reference %s, ratio %s, goal at most 1.050)\n' "$ours" "$theirs" "$ratio"
printf 'heap allocations: %s (goal 0)\n' "$heap"
printf 'write calls: %s (goal 2)\n' "$calls"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }' && [ "$heap" = 0 ] && [ "$calls" = 2 ]
