#!/bin/sh
# Runs a command in an X server of its own, as every test and the benchmark do: Xvfb by
# xvfb-run on the first free display from 99 (or --first N) on, one screen of 24-bit
# colour, 1600x1200 unless --screen says otherwise, and no TCP. --noreset keeps the
# server up when its last client leaves (the accessibility bus launcher is a client
# that leaves at once, and a reset would refuse the program connecting in that moment).
# Usage: xserver-run.sh [--screen WIDTHxHEIGHT] [--first N] [--noreset] COMMAND...
set -eu
screen=1600x1200 first=99 noreset=""
while :; do
  case "${1:-}" in
    --screen)  screen=$2; shift 2 ;;
    --first)   first=$2; shift 2 ;;
    --noreset) noreset=" -noreset"; shift ;;
    *)         break ;;
  esac
done
exec xvfb-run --auto-servernum --server-num="$first" \
  --server-args="-screen 0 ${screen}x24 -nolisten tcp$noreset" "$@"
