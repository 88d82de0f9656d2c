# The end-to-end harness, sourced by every scenario: a private desktop (an X
# display with a window manager, or a headless Wayland compositor), the
# program started on a deck made for the scenario, its window found by
# caption, clicks in panel coordinates, keys and typed text through the
# desktop's input path, and screen regions compared with the artwork. What
# differs between the two desktops is in e2e-x11.sh and e2e-wayland.sh.
#
# Settings (environment):
#   E2E_PLATFORM x11 (default) or wayland
#   E2E_BUILD    the build folder (default: build/ at the top of the tree)
#   E2E_DISPLAY  X: use this running display instead of a private Xvfb
#                (watch a scenario on your desktop or in a Xephyr window)
#   E2E_SERVER   X: the private server: Xvfb (default) or Xephyr (a window)
#   E2E_PAUSE    seconds to wait after each action, to follow it by eye
#   E2E_KEEP     1: keep the scenario's folder even when it passes
#   E2E_PENDING  set by CTest for a scenario whose feature has not landed:
#                the reason it is skipped
# A scenario's folder, build/tests/e2e/PLATFORM/NAME, holds its screenshots, the
# program's output and its decks; it is removed when the scenario passes.

set -uo pipefail

E2E_NAME=$(basename "$0" .sh)
E2E_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_BUILD=$(cd "${E2E_BUILD:-$E2E_SRC/../../build}" && pwd)
E2E_OUT=$E2E_BUILD/tests/e2e/${E2E_PLATFORM:=x11}/$E2E_NAME
E2E_LIMIT=${E2E_LIMIT:-60}
TQ7=$E2E_BUILD/src/app/tq7
TQ7DECK=$E2E_BUILD/tools/tq7deck/tq7deck
SCREEN_TOOL=$E2E_BUILD/tests/e2e/screen/tq7_e2e_screen
# Panel coordinates have their origin at this client point.
PANEL_X=11
PANEL_Y=6

E2E_SKIP=77
E2E_PIDS=()     # what this scenario started, ended in reverse order
E2E_SHOTS=0
E2E_STATUS=1

case $E2E_PLATFORM in
  x11 | wayland) source "$E2E_SRC/e2e-$E2E_PLATFORM.sh" ;;
  *) echo "E2E_PLATFORM must be x11 or wayland, not $E2E_PLATFORM" >&2 && exit 2 ;;
esac
source "$E2E_SRC/e2e-ime.sh"
source "$E2E_SRC/e2e-atspi.sh"

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

e2e_fail() {
  e2e_log "FAILED: $*"
  e2e_shot failure 2>/dev/null
  exit 1
}

# Tools missing on a developer's machine skip the scenario; in CI they fail
# it. With "ime", those of the input method count too; with "atspi", those
# of the accessibility bus.
e2e_require_tools() {  # [ime|atspi]
  local missing=() line
  while IFS= read -r line; do
    missing+=("$line")
  done < <(e2e_platform_missing; [[ ${1:-} != ime ]] || e2e_ime_missing; [[ ${1:-} != atspi ]] || e2e_atspi_missing)
  [[ -x $TQ7 && -x $TQ7DECK && -x $SCREEN_TOOL ]] || missing+=("the built tq7, tq7deck and tq7_e2e_screen")
  [[ ${#missing[@]} -eq 0 ]] && return
  if [[ -n ${CI:-} ]]; then
    e2e_log "FAILED: missing ${missing[*]} (scripts/install-deps installs them)"
    exit 1
  fi
  e2e_log "SKIPPED: missing ${missing[*]}; scripts/install-deps installs them"
  exit $E2E_SKIP
}

e2e_missing_commands() {  # COMMAND...: prints those not on the PATH
  local command
  for command in "$@"; do
    command -v "$command" >/dev/null || echo "$command"
  done
}

# A scenario whose feature has not landed yet says so and is skipped.
e2e_pending() {
  e2e_log "SKIPPED: waits for $*"
  exit $E2E_SKIP
}

e2e_cleanup() {
  local i pid
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null
  done
  # What does not end on the request within 5 s (a program hung in its
  # window system) is killed, so that the scenario always ends.
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    if ! e2e_wait_for 5 e2e_gone "$pid"; then
      e2e_log "$(cat "/proc/$pid/comm") did not end when asked (waiting in $(cat "/proc/$pid/wchan")); killed"
      kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
  done
  e2e_platform_cleanup
  if [[ $E2E_STATUS -eq 0 && -z ${E2E_KEEP:-} ]]; then
    rm -rf "$E2E_OUT"
  else
    e2e_log "screenshots, decks and the program's output: $E2E_OUT"
  fi
}

e2e_on_exit() {
  E2E_STATUS=$?
  e2e_cleanup
  exit $E2E_STATUS
}

e2e_wait_for() {  # SECONDS COMMAND...: polls until COMMAND succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Ends the scenario (through its TERM trap) after E2E_LIMIT seconds. A
# scenario stuck in a client of the display cannot run its trap: then the
# display server goes, which ends every client. The watchdog's own sleep ends with it, so nothing
# keeps CTest's output pipe open.
e2e_start_watchdog() {
  local server=${E2E_SERVER_PID:-}
  (
    trap 'kill $sleeper; exit 0' TERM
    sleep "$E2E_LIMIT" & sleeper=$!
    wait $sleeper || exit 0
    kill -TERM $$
    sleep 5 & sleeper=$!
    wait $sleeper || exit 0
    [[ -z $server ]] || kill "$server"
  ) </dev/null >/dev/null 2>&1 &
  E2E_PIDS+=($!)
}

# A session bus of the scenario's own, for the program and the services it
# talks to; the bus's output goes to LOG in the scenario's folder.
e2e_start_session_bus() {  # LOG
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_OUT/session-bus" \
    >>"$E2E_OUT/$1" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_for 5 test -s "$E2E_OUT/session-bus" || e2e_fail "no session bus ($1)"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_OUT/session-bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# Starts the scenario: its folder, a private runtime folder and home, the
# display, and a watchdog that ends a scenario that hangs; with "ime", the
# input method too, with "atspi" the accessibility bus.
e2e_begin() {  # [ime|atspi]
  [[ -z ${E2E_PENDING:-} ]] || e2e_pending "$E2E_PENDING"
  e2e_require_tools "${1:-}"
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT/home" && mkdir -m 700 "$E2E_OUT/runtime"
  export XDG_RUNTIME_DIR=$E2E_OUT/runtime HOME=$E2E_OUT/home
  e2e_platform_env
  # UTF-8 whatever the caller's locale: the typing tools read the text by it.
  export LC_ALL=C.UTF-8
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
  # Pixels are compared one for one: no scaling or theme from the caller.
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
  trap e2e_on_exit EXIT
  trap 'e2e_fail "timed out after ${E2E_LIMIT} s"' TERM
  e2e_start_display
  e2e_start_watchdog
  [[ ${1:-} != ime ]] || e2e_start_ime
  [[ ${1:-} != atspi ]] || e2e_start_atspi
  cd "$E2E_OUT" || exit 1
}

e2e_pass() {
  e2e_log "passed"
  exit 0
}

e2e_pause() { [[ -z ${E2E_PAUSE:-} ]] || sleep "$E2E_PAUSE"; }

# e2e_deck NAME.tq7 [HEADING-A HEADING-B] < TSV: a deck made with tq7deck.
e2e_deck() {
  "$TQ7DECK" import - -o "$E2E_OUT/$1" --heading-a "${2:-}" --heading-b "${3:-}" --force ||
    e2e_fail "cannot make $1"
}

# e2e_numbered_deck NAME.tq7 COUNT: items "word N" / "語 N", N = 1..COUNT.
e2e_numbered_deck() {
  seq 1 "$2" | sed 's/.*/word &\t語 &/' | e2e_deck "$1" English 日本語
}

# Starts the program in the background; its output goes to tq7.log. A crash
# leaves a core in the scenario's folder (when the system's core pattern is
# a plain file name), read back by e2e_expect_exit.
e2e_start_tq7() {
  (ulimit -c unlimited 2>/dev/null; exec "$TQ7" "$@") >>"$E2E_OUT/tq7.log" 2>&1 &
  TQ7_PID=$!
  E2E_PIDS+=($TQ7_PID)
}

# Waits for the program to end and checks its exit code.
e2e_expect_exit() {  # PID CODE
  if ! e2e_wait_for 10 e2e_gone "$1"; then
    local why
    why="state $(cut -d' ' -f3 "/proc/$1/stat"), waiting in $(cat "/proc/$1/wchan")"
    e2e_backtrace "$1"
    e2e_fail "the program did not end ($why; the focus on \"$(e2e_focus_name)\")"
  fi
  wait "$1"
  local code=$?
  ((code <= 128)) || e2e_backtrace
  [[ $code -eq $2 ]] || e2e_fail "the program ended with $code, not $2"
}

# The stack of every thread of the program, where gdb is at hand: of the
# running process PID (one that hangs), else from the core it left.
e2e_backtrace() {  # [PID]
  local target
  if [[ -n ${1:-} ]]; then
    target=(-p "$1")
  else
    target=("$TQ7" "$(compgen -G "$E2E_OUT/core*" | head -n1)")
    [[ -n ${target[1]} ]] || return 0
  fi
  command -v gdb >/dev/null || return 0
  gdb -batch -nx -ex "thread apply all bt" "${target[@]}" 2>&1 | grep -v '^\[New LWP' >&2
}

# Process PID has ended (a child of ours that has ended stays a zombie
# until waited for).
e2e_gone() { ! kill -0 "$1" 2>/dev/null || [[ $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) == Z ]]; }

# The visible window whose caption is exactly CAPTION, waited for and given
# the focus; sets WIN.
e2e_window() {
  e2e_wait_for 15 e2e_find_window "$1" || e2e_fail "no window \"$1\""
  WIN=$(e2e_find_window "$1" | head -n1)
  e2e_activate "$WIN"
  e2e_wait_for 5 e2e_is_active "$WIN" || e2e_fail "window \"$1\" did not get the focus"
}

# Pointer actions at panel coordinates of window WIN. A click then parks
# the pointer in the screen's corner, so that no hover image stands in later
# screenshots; press, move and release leave it where they put it.
e2e_move() {
  e2e_geometry
  e2e_pointer_to $((CLIENT_X + PANEL_X + $1)) $((CLIENT_Y + PANEL_Y + $2))
  e2e_pause
}
e2e_park() { e2e_pointer_to 0 0; }

e2e_click() { e2e_move "$1" "$2" && e2e_button_click "${3:-1}" && e2e_park; e2e_pause; }
e2e_press() { e2e_move "$1" "$2" && e2e_button down "${3:-1}"; e2e_pause; }
e2e_release() { e2e_move "$1" "$2" && e2e_button up "${3:-1}"; e2e_pause; }
e2e_button_click() { e2e_button down "${1:-1}" && e2e_button up "${1:-1}"; }  # [BUTTON] where the pointer is

# A left-button drag from (X1, Y) to (X2, Y) in panel coordinates, in steps
# of 20 pixels, as a hand moves.
e2e_drag() {  # X1 Y X2
  local x step=$(($3 > $1 ? 20 : -20))
  e2e_press "$1" "$2"
  for ((x = $1 + step; (step > 0 ? x < $3 : x > $3); x += step)); do
    e2e_pointer_to $((CLIENT_X + PANEL_X + x)) $((CLIENT_Y + PANEL_Y + $2))
  done
  e2e_release "$3" "$2"
}

# A right click at panel point (X, Y) that opens a popup menu: waits for
# it and sets MENU_X, MENU_Y, MENU_W, MENU_H to the screen rectangle it
# covers, found as what the click brought onto the screen (Wayland keeps
# popups out of every window list).
e2e_open_menu() {  # X Y
  e2e_move "$1" "$2"
  e2e_shot before-menu
  local before=$SHOT
  e2e_button_click 3
  E2E_SHOTS=$((E2E_SHOTS + 1))
  SHOT=$E2E_OUT/$(printf '%02d-%s' "$E2E_SHOTS" menu).$E2E_DUMP
  e2e_wait_for 5 e2e_menu_shown "$before" || e2e_fail "no popup menu opened"
  read -r MENU_X MENU_Y MENU_W MENU_H < <("$SCREEN_TOOL" changed "$before" "$SHOT")
  MENU_SHOT=$SHOT
  e2e_log "the menu covers $MENU_X,$MENU_Y ${MENU_W}x$MENU_H"
  e2e_pause
}

# The screen, dumped again into SHOT, differs from BEFORE in a region
# taller and wider than a line of text: the menu has painted.
e2e_menu_shown() {  # BEFORE
  local x y w h
  e2e_dump_screen "$SHOT" && read -r x y w h < <("$SCREEN_TOOL" changed "$1" "$SHOT") && ((h > 30 && w > 30))
}

# Clicks the first item of the open menu, as a user picks it, and waits for
# the menu's left edge to go from the screen.
e2e_menu_first_item() {
  e2e_pointer_to $((MENU_X + 30)) $((MENU_Y + 10))
  e2e_button_click 1
  e2e_park
  e2e_shot after-menu
  e2e_wait_for 5 e2e_menu_gone || e2e_fail "the menu stayed open"
  e2e_pause
}

e2e_menu_gone() {
  e2e_dump_screen "$SHOT" && "$SCREEN_TOOL" changed "$MENU_SHOT" "$SHOT" "$MENU_X" "$MENU_Y" 1 "$MENU_H" >/dev/null
}

# Dumps the screen as NAME.xwd or NAME.ppm (its path in SHOT) and the
# window's client area as NAME.png. Numbered, so the pictures read in order.
e2e_shot() {
  E2E_SHOTS=$((E2E_SHOTS + 1))
  SHOT=$E2E_OUT/$(printf '%02d-%s' "$E2E_SHOTS" "$1").$E2E_DUMP
  e2e_dump
}

# Dumps the screen again into SHOT.
e2e_dump() {
  e2e_dump_screen "$SHOT" || return 1
  if [[ -n ${WIN:-} ]] && ! e2e_unmapped "$WIN"; then
    e2e_geometry
    "$SCREEN_TOOL" crop "$SHOT" "$CLIENT_X" "$CLIENT_Y" "$CLIENT_W" "$CLIENT_H" "${SHOT%.*}.png"
  fi
}

# The number of a resource name (IDB_NEXT) in res/Resource.h.
e2e_id() {
  sed -n "s/.* $1 = \([0-9]*\);.*/\1/p" "$E2E_SRC/../../src/res/Resource.h"
}

# Bitmap NAME is shown (or, with "not", no longer shown) with its top-left
# corner at panel point (X, Y). Its outer pixel ring is left out: buttons of
# the skin share their borders with their neighbours. The window paints
# after the input that changed it, so the screen is read again for up to 3 s.
e2e_expect_bitmap() {  # [not] NAME X Y
  local want=0 id
  [[ $1 == not ]] && want=1 && shift
  id=$(e2e_id "$1")
  [[ -n $id ]] || e2e_fail "no bitmap named $1"
  e2e_shot "$1" || e2e_fail "cannot take a screenshot"
  local deadline=$((SECONDS + 3))
  until e2e_bitmap_matches "$id" "$2" "$3" "$want"; do
    ((SECONDS < deadline)) ||
      e2e_fail "$1 is$([[ $want == 1 ]] || echo " not") shown at panel ($2, $3): $(cat "${SHOT%.*}-match.txt")"
    sleep 0.1
    e2e_dump
  done
  # What the window shows now came after every input sent before it.
  E2E_UNSETTLED=
}

e2e_bitmap_matches() {  # ID X Y WANT: WANT 0 = shown, 1 = not shown
  "$SCREEN_TOOL" match "$SHOT" $((CLIENT_X + PANEL_X + $2)) $((CLIENT_Y + PANEL_Y + $3)) "$1" 1 \
    "${SHOT%.*}-region.png" 2>"${SHOT%.*}-match.txt"
  local result=$?
  [[ -s ${SHOT%.*}-match.txt ]] || rm -f "${SHOT%.*}-match.txt"
  [[ $result -eq $4 ]]
}

e2e_expect_eq() {  # WHAT ACTUAL EXPECTED
  [[ $2 == "$3" ]] || e2e_fail "$1: \"$2\", expected \"$3\""
}

# Window WIN stands over window OWNER: its centre lies on the owner's
# client area (a modal child placed by its transient parent).
e2e_expect_over() {  # OWNER
  e2e_geometry "$1"
  local x=$CLIENT_X y=$CLIENT_Y w=$CLIENT_W h=$CLIENT_H cx cy
  e2e_geometry
  cx=$((CLIENT_X + CLIENT_W / 2)) cy=$((CLIENT_Y + CLIENT_H / 2))
  ((cx >= x && cx < x + w && cy >= y && cy < y + h)) ||
    e2e_fail "\"$(e2e_caption)\" (centre $cx, $cy) is not over \"$(e2e_caption "$1")\" ($x, $y ${w}x$h)"
}

# A screen point "X Y" within 2 pixels of (X, Y) each way.
e2e_expect_near() {  # WHAT "X Y" X Y
  local x y
  read -r x y <<<"$2"
  ((x - $3 <= 2 && $3 - x <= 2 && y - $4 <= 2 && $4 - y <= 2)) || e2e_fail "$1: ($x, $y), expected ($3, $4)"
}

# In the editor: Ctrl+S, the deck's name typed into the file dialog, Enter;
# then Escape back to the main window, which shows the saved deck.
e2e_editor_save_as_and_exit() {  # NAME.tq7
  e2e_key ctrl+s
  e2e_window "Save As"
  e2e_key ctrl+a
  e2e_type "$E2E_OUT/$1"
  e2e_key Return
  e2e_window "$1 - TQ7 [edit]"
  e2e_key Escape
  e2e_window "$1 - TQ7"
}

# One value of `tq7deck info`.
e2e_info() {  # DECK FIELD
  "$TQ7DECK" info "$E2E_OUT/$1" | sed -n "s/^$2: //p"
}
