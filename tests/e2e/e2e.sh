# The end-to-end harness, sourced by every scenario: a private X display with
# a window manager, the program started on a deck made for the scenario, its
# window found by caption, clicks in panel coordinates, keys and typed text
# through the X input path, and screen regions compared with the artwork.
#
# Settings (environment):
#   E2E_BUILD    the build folder (default: build/ at the top of the tree)
#   E2E_DISPLAY  use this running display instead of a private Xvfb (watch
#                a scenario on your desktop or in a Xephyr window)
#   E2E_SERVER   the private server: Xvfb (default) or Xephyr (a window)
#   E2E_PAUSE    seconds to wait after each action, to follow it by eye
#   E2E_KEEP     1: keep the scenario's folder even when it passes
#   E2E_PENDING  set by CTest for a scenario whose feature has not landed:
#                the reason it is skipped
# A scenario's folder, build/tests/e2e/NAME, holds its screenshots, the
# program's output and its decks; it is removed when the scenario passes.

set -uo pipefail

E2E_NAME=$(basename "$0" .sh)
E2E_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_BUILD=$(cd "${E2E_BUILD:-$E2E_SRC/../../build}" && pwd)
E2E_OUT=$E2E_BUILD/tests/e2e/$E2E_NAME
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
declare -A E2E_KEYS  # character typed -> the spare key code it was given

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

e2e_fail() {
  e2e_log "FAILED: $*"
  e2e_shot failure 2>/dev/null
  exit 1
}

# Tools missing on a developer's machine skip the scenario; in CI they fail it.
e2e_require_tools() {
  local missing=() tool
  for tool in xdotool xwininfo xprop xwd xmodmap; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [[ -z ${E2E_DISPLAY:-} ]]; then
    command -v "${E2E_SERVER:-Xvfb}" >/dev/null || missing+=("${E2E_SERVER:-Xvfb}")
    command -v openbox >/dev/null || missing+=(openbox)
  fi
  [[ -x $TQ7 && -x $TQ7DECK && -x $SCREEN_TOOL ]] || missing+=("the built tq7, tq7deck and tq7_e2e_screen")
  [[ ${#missing[@]} -eq 0 ]] && return
  if [[ -n ${CI:-} ]]; then
    e2e_log "FAILED: missing ${missing[*]} (scripts/install-deps installs them)"
    exit 1
  fi
  e2e_log "SKIPPED: missing ${missing[*]}; scripts/install-deps installs them"
  exit $E2E_SKIP
}

# A scenario whose feature has not landed yet says so and is skipped.
e2e_pending() {
  e2e_log "SKIPPED: waits for $*"
  exit $E2E_SKIP
}

e2e_cleanup() {
  local i keycode
  # On a display of its own (E2E_DISPLAY) the keyboard gets its keys back.
  for keycode in "${E2E_KEYS[@]}"; do
    xmodmap -e "keycode $keycode =" 2>/dev/null
  done
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null
  done
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    wait "${E2E_PIDS[i]}" 2>/dev/null
  done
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

e2e_start_display() {
  local server=${E2E_SERVER:-Xvfb} size=1024x768
  local args=(-displayfd 3 -nolisten tcp -noreset)
  [[ $server == Xvfb ]] && args+=(-screen 0 ${size}x24) || args+=(-screen $size)
  "$server" "${args[@]}" 3>"$E2E_OUT/display" >"$E2E_OUT/xserver.log" 2>&1 &
  E2E_SERVER_PID=$!
  E2E_PIDS+=($!)
  e2e_wait_for 10 test -s "$E2E_OUT/display" || e2e_fail "the X server did not start"
  export DISPLAY=:$(head -n1 "$E2E_OUT/display")
  openbox >"$E2E_OUT/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_for 10 e2e_wm_running || e2e_fail "openbox did not start"
  e2e_park
}

e2e_wm_running() { xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Ends the scenario (through its TERM trap) after E2E_LIMIT seconds. A
# scenario stuck in an X client cannot run its trap: then the X server goes,
# which ends every client. The watchdog's own sleep ends with it, so nothing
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

# Starts the scenario: its folder, a private runtime folder and home, the
# display, and a watchdog that ends a scenario that hangs.
e2e_begin() {
  [[ -z ${E2E_PENDING:-} ]] || e2e_pending "$E2E_PENDING"
  e2e_require_tools
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT/home" && mkdir -m 700 "$E2E_OUT/runtime"
  export XDG_RUNTIME_DIR=$E2E_OUT/runtime HOME=$E2E_OUT/home QT_QPA_PLATFORM=xcb
  # UTF-8 whatever the caller's locale: xdotool reads the typed text by it.
  export LC_ALL=C.UTF-8
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
  # Pixels are compared one for one: no scaling or theme from the caller.
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
  trap e2e_on_exit EXIT
  trap 'e2e_fail "timed out after ${E2E_LIMIT} s"' TERM
  if [[ -n ${E2E_DISPLAY:-} ]]; then export DISPLAY=$E2E_DISPLAY; else e2e_start_display; fi
  e2e_start_watchdog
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

# Starts the program in the background; its output goes to tq7.log.
e2e_start_tq7() {
  "$TQ7" "$@" >>"$E2E_OUT/tq7.log" 2>&1 &
  TQ7_PID=$!
  E2E_PIDS+=($TQ7_PID)
}

# Waits for the program to end and checks its exit code.
e2e_expect_exit() {  # PID CODE
  e2e_wait_for 10 e2e_gone "$1" ||
    e2e_fail "the program did not end (state $(cut -d' ' -f3 "/proc/$1/stat"), waiting in" \
      "$(cat "/proc/$1/wchan"); the focus on \"$(xdotool getwindowfocus getwindowname 2>&1)\")"
  wait "$1"
  local code=$?
  [[ $code -eq $2 ]] || e2e_fail "the program ended with $code, not $2"
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# The visible window whose caption is exactly CAPTION, waited for; sets WIN.
e2e_window() {
  local pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  e2e_wait_for 15 xdotool search --onlyvisible --name "$pattern" || e2e_fail "no window \"$1\""
  WIN=$(xdotool search --onlyvisible --name "$pattern" | head -n1)
  xdotool windowactivate "$WIN" >/dev/null 2>&1
  e2e_wait_for 5 e2e_is_active "$WIN" || e2e_fail "window \"$1\" did not get the focus"
}

e2e_unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

e2e_is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# Sets CLIENT_X, CLIENT_Y (the client area's screen position), CLIENT_W, CLIENT_H.
e2e_geometry() {
  local info
  info=$(xwininfo -id "${1:-$WIN}") || e2e_fail "window ${1:-$WIN} is gone"
  CLIENT_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  CLIENT_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  CLIENT_W=$(sed -n 's/.*Width: *//p' <<<"$info")
  CLIENT_H=$(sed -n 's/.*Height: *//p' <<<"$info")
}

e2e_caption() { xdotool getwindowname "${1:-$WIN}"; }

# Pointer actions at panel coordinates of window WIN. A click then parks
# the pointer in the screen's corner, so that no hover image stands in later
# screenshots; press, move and release leave it where they put it.
e2e_move() {
  e2e_geometry
  e2e_pointer_to $((CLIENT_X + PANEL_X + $1)) $((CLIENT_Y + PANEL_Y + $2))
  e2e_pause
}
e2e_park() { e2e_pointer_to 0 0; }

# Moves the pointer to a screen point and waits until it is there (xdotool's
# --sync waits forever when the pointer is already there).
e2e_pointer_to() {  # X Y
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [[ $X == "$1" && $Y == "$2" ]] || xdotool mousemove --sync "$1" "$2"
}
e2e_click() { e2e_move "$1" "$2" && xdotool click "${3:-1}" && e2e_park; e2e_pause; }
e2e_press() { e2e_move "$1" "$2" && xdotool mousedown "${3:-1}"; e2e_pause; }
e2e_release() { e2e_move "$1" "$2" && xdotool mouseup "${3:-1}"; e2e_pause; }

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

# Waits for the program's popup menu; sets MENU to its window.
e2e_menu() {
  e2e_wait_for 5 e2e_find_menu || e2e_fail "no popup menu opened"
  MENU=$(e2e_find_menu)
  e2e_shot menu
}

e2e_find_menu() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$TQ7_PID" 2>/dev/null); do
    # Qt marks its menus only as override-redirect: no window manager frame.
    if xwininfo -id "$w" | grep -q 'Override Redirect State: yes'; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Clicks the first item of the open menu, as a user picks it.
e2e_menu_first_item() {
  local info x y
  info=$(xwininfo -id "$MENU") || e2e_fail "the menu is gone"
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  e2e_pointer_to $((x + 30)) $((y + 10))
  xdotool click 1
  e2e_park
  e2e_wait_for 5 e2e_unmapped "$MENU" || e2e_fail "the menu stayed open"
  e2e_pause
}

# Closes window WIN through the window manager: Alt+F4 in openbox. Right
# after a click on the window, openbox now and then drops the key (the
# program never sees it); a user would press it again, and so does this,
# once, saying so.
e2e_close_by_wm() {
  e2e_key alt+F4
  e2e_wait_for 2 e2e_unmapped "$WIN" && return
  e2e_log "the window manager dropped Alt+F4; pressing it again"
  e2e_key alt+F4
}

# Keys by X names (Return, BackSpace, ctrl+n) to the focused window.
e2e_key() { xdotool key --delay 40 "$@"; e2e_pause; }

# UTF-8 text typed key by key. A character outside the keyboard layout is
# first given a spare key code of its own for the rest of the scenario:
# xdotool would map it only for the moment of its key press, and Qt, which
# reads the new layout when told of the change, may read it after xdotool
# has taken it back, and so lose the character.
e2e_type() {
  local i c added=0
  for ((i = 0; i < ${#1}; i++)); do
    c=${1:i:1}
    [[ $c == [[:ascii:]] || -n ${E2E_KEYS[$c]:-} ]] && continue
    e2e_bind_key "$c" && added=1
  done
  ((added == 0)) || sleep 0.3
  xdotool type --delay 40 -- "$1"
  e2e_pause
}


e2e_bind_key() {  # CHARACTER
  local keycode
  keycode=$(xmodmap -pke | sed -n 's/^keycode *\([0-9]*\) = *$/\1/p' | tail -n1)
  [[ -n $keycode ]] || e2e_fail "no spare key code for \"$1\""
  xmodmap -e "keycode $keycode = $(printf 'U%04X' "'$1")" || e2e_fail "cannot map \"$1\" to a key"
  E2E_KEYS[$1]=$keycode
}

# Dumps the screen as NAME.xwd (its path in SHOT) and the window's client
# area as NAME.png. Numbered, so the pictures read in order.
e2e_shot() {
  E2E_SHOTS=$((E2E_SHOTS + 1))
  SHOT=$E2E_OUT/$(printf '%02d-%s' "$E2E_SHOTS" "$1").xwd
  e2e_dump
}

# Dumps the screen again into SHOT.
e2e_dump() {
  xwd -root -silent >"$SHOT" || return 1
  if [[ -n ${WIN:-} ]] && xwininfo -id "$WIN" >/dev/null 2>&1; then
    e2e_geometry
    "$SCREEN_TOOL" crop "$SHOT" "$CLIENT_X" "$CLIENT_Y" "$CLIENT_W" "$CLIENT_H" "${SHOT%.xwd}.png"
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
      e2e_fail "$1 is$([[ $want == 1 ]] || echo " not") shown at panel ($2, $3): $(cat "${SHOT%.xwd}-match.txt")"
    sleep 0.1
    e2e_dump
  done
}

e2e_bitmap_matches() {  # ID X Y WANT: WANT 0 = shown, 1 = not shown
  "$SCREEN_TOOL" match "$SHOT" $((CLIENT_X + PANEL_X + $2)) $((CLIENT_Y + PANEL_Y + $3)) "$1" 1 \
    "${SHOT%.xwd}-region.png" 2>"${SHOT%.xwd}-match.txt"
  local result=$?
  [[ -s ${SHOT%.xwd}-match.txt ]] || rm -f "${SHOT%.xwd}-match.txt"
  [[ $result -eq $4 ]]
}

e2e_expect_eq() {  # WHAT ACTUAL EXPECTED
  [[ $2 == "$3" ]] || e2e_fail "$1: \"$2\", expected \"$3\""
}

# One value of `tq7deck info`.
e2e_info() {  # DECK FIELD
  "$TQ7DECK" info "$E2E_OUT/$1" | sed -n "s/^$2: //p"
}
