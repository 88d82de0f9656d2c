# The X11 side of the harness, sourced by e2e.sh: a private Xvfb (or Xephyr)
# with openbox, windows found by caption with xdotool, pointer and keys
# through the X input path, screen dumps with xwd.

E2E_DUMP=xwd
declare -A E2E_KEYS  # character typed -> the spare key code it was given

e2e_platform_missing() {
  e2e_missing_commands xdotool xwininfo xprop xwd xmodmap
  [[ -n ${E2E_DISPLAY:-} ]] || e2e_missing_commands "${E2E_SERVER:-Xvfb}" openbox
}

e2e_platform_env() {
  export QT_QPA_PLATFORM=xcb
  [[ -z ${E2E_DISPLAY:-} ]] || export DISPLAY=$E2E_DISPLAY
}

e2e_platform_cleanup() {
  local keycode
  # On a display of its own (E2E_DISPLAY) the keyboard gets its keys back.
  for keycode in "${E2E_KEYS[@]}"; do
    xmodmap -e "keycode $keycode =" 2>/dev/null
  done
}

e2e_start_display() {
  [[ -z ${E2E_DISPLAY:-} ]] || return 0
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

e2e_focus_name() { xdotool getwindowfocus getwindowname 2>&1; }

e2e_find_window() {  # CAPTION: the visible windows so named, one id a line
  local pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  xdotool search --onlyvisible --name "$pattern" 2>/dev/null
}

e2e_activate() { xdotool windowactivate "$1" >/dev/null 2>&1; }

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

# Moves the pointer to a screen point and waits until it is there (xdotool's
# --sync waits forever when the pointer is already there).
e2e_pointer_to() {  # X Y
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [[ $X == "$1" && $Y == "$2" ]] || xdotool mousemove --sync "$1" "$2"
}

e2e_button() { xdotool "mouse$1" "$2"; }  # down|up BUTTON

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

# Keys by X names (Return, BackSpace, ctrl+n) to the focused window. A key
# the layout lacks (Zenkaku_Hankaku) first gets a spare key code, as a
# character does for e2e_type.
e2e_key() {
  local combo name added=0
  for combo in "$@"; do
    name=${combo##*+}
    [[ -n ${E2E_KEYS[$name]:-} ]] || xmodmap -pke | grep -qw -- "$name" && continue
    e2e_bind_key "$name" "$name" && added=1
  done
  ((added == 0)) || sleep 0.3
  xdotool key --delay 40 "$@"
  e2e_pause
}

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
    e2e_bind_key "$c" "$(printf 'U%04X' "'$c")" && added=1
  done
  ((added == 0)) || sleep 0.3
  xdotool type --delay 40 -- "$1"
  e2e_pause
}

e2e_bind_key() {  # WHAT KEYSYM
  local keycode
  keycode=$(xmodmap -pke | sed -n 's/^keycode *\([0-9]*\) = *$/\1/p' | tail -n1)
  [[ -n $keycode ]] || e2e_fail "no spare key code for \"$1\""
  xmodmap -e "keycode $keycode = $2" || e2e_fail "cannot map \"$1\" to a key"
  E2E_KEYS[$1]=$keycode
}

e2e_dump_screen() { xwd -root -silent >"$1"; }  # FILE
