#!/usr/bin/env bash
# Runs the desktop clipboard test on a real display server:
#   run.sh <test binary> x11      Xvfb, the window on Qt's xcb platform
#   run.sh <test binary> wayland  Weston on its X11 backend inside Xvfb (its
#                                 headless backend has no seat), the window on
#                                 Qt's Wayland platform
# Exits 77 (skipped, as CTest is told) with the reason when a display server
# cannot start here.
set -euo pipefail
test_binary=$1
desktop=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
if [ "$desktop" = wayland ]; then
  for tool in weston wl-paste wl-copy; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
  done
fi

# The X11 keyboard library reads its keymap with strndup over exact lengths,
# which AddressSanitizer's strict string checks take for an overflow.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
[ -s "$runtime/display" ] || skip "Xvfb did not start: $(cat "$runtime/xvfb.log")"
x_display=":$(cat "$runtime/display")"
export VELSOR_TEST_X_DISPLAY=$x_display
export XDG_RUNTIME_DIR=$runtime

if [ "$desktop" = wayland ]; then
  # The kiosk shell shows the window full-screen at the output's corner,
  # which is the corner of Weston's window on the X display.
  DISPLAY=$x_display weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --idle-time=0 \
    --socket=velsor-test --width=1000 --height=640 >"$runtime/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$runtime/velsor-test" ] && break; sleep 0.1; done
  [ -S "$runtime/velsor-test" ] || skip "Weston did not start: $(tail -5 "$runtime/weston.log")"
  export WAYLAND_DISPLAY=velsor-test QT_QPA_PLATFORM=wayland
  unset DISPLAY
  # Qt 6.4's Wayland platform leaves its libwayland-client objects at exit,
  # and with them the clipboard data it never deletes (the window empties
  # it). The X11 run checks the same code for leaks.
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
else
  export DISPLAY=$x_display QT_QPA_PLATFORM=xcb
fi
"$test_binary"
