#!/usr/bin/env bash
# Starts or stops the one X server that the browser tests of a test run share.
#   display-server.sh start <state-dir>   writes <state-dir>/display (":N") and <state-dir>/pid
#   display-server.sh stop <state-dir>
# Xvfb picks a free display number itself (-displayfd) and writes it once it
# accepts connections, so nothing waits on a guess.
set -euo pipefail
command=$1
state=$2

case "$command" in
start)
  mkdir -p "$state"
  if [ -f "$state/pid" ] && kill -0 "$(cat "$state/pid")" 2>/dev/null; then
    kill "$(cat "$state/pid")" || true
  fi
  rm -f "$state/display" "$state/pid" "$state/ready"
  mkfifo "$state/ready"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/ready" >"$state/xvfb.log" 2>&1 &
  echo $! >"$state/pid"
  read -r number <"$state/ready" || true
  rm -f "$state/ready"
  if [ -z "${number:-}" ]; then
    echo "Xvfb did not start:" >&2
    cat "$state/xvfb.log" >&2
    exit 1
  fi
  echo ":$number" >"$state/display"
  echo "Xvfb on :$number (pid $(cat "$state/pid"))"
  ;;
stop)
  if [ -f "$state/pid" ]; then
    kill "$(cat "$state/pid")" 2>/dev/null || true
    rm -f "$state/pid" "$state/display"
  fi
  ;;
*)
  echo "usage: $0 start|stop <state-dir>" >&2
  exit 2
  ;;
esac
