# Typing through a real input method, sourced by e2e.sh: ibus with the
# Anthy Japanese engine on a session bus of the scenario's own, and a
# stand-in for ibus's panel (ime-panel.py) that writes down where the
# program puts its caret, which is where the candidate window goes. A
# scenario that types this way begins with `e2e_begin ime`.

e2e_ime_missing() {
  e2e_missing_commands dbus-daemon ibus-daemon ibus
  [[ -e /usr/share/ibus/component/anthy.xml ]] || echo ibus-anthy
  # Anthy and the panel are Python programs that need Debian's gi module.
  /usr/bin/python3 -c 'import gi; gi.require_version("IBus", "1.0"); from gi.repository import IBus' \
    2>/dev/null || echo "python3-gi gir1.2-ibus-1.0"
}

# Starts the bus, ibus with Anthy as its engine and the panel, and makes
# the program, once started, type through them.
e2e_start_ime() {
  e2e_start_session_bus ime.log
  local xim=()
  [[ $E2E_PLATFORM == wayland ]] || xim=(--xim)
  PATH=/usr/bin:/bin:$PATH ibus-daemon "${xim[@]}" --panel=disable --cache=refresh >>"$E2E_OUT/ime.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_for 15 e2e_ime_engine || e2e_fail "ibus did not take the Anthy engine (ime.log)"
  IBUS_ADDRESS=$(ibus address)
  export IBUS_ADDRESS
  /usr/bin/python3 "$E2E_SRC/ime-panel.py" >"$E2E_OUT/ime-panel.txt" 2>>"$E2E_OUT/ime.log" &
  E2E_PIDS+=($!)
  e2e_wait_for 5 grep -q ready "$E2E_OUT/ime-panel.txt" || e2e_fail "the stand-in panel did not start (ime.log)"
  export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus
  # A typist's pace: Anthy is a Python program, slow on a busy machine, and
  # a key that comes while it still works on the last one can find the
  # composition not yet where the typist saw it.
  E2E_PAUSE=${E2E_PAUSE:-0.3}
}

# `ibus engine NAME` fails even when it sets the engine: the engine in use
# tells.
e2e_ime_engine() {  # [ENGINE]
  PATH=/usr/bin:/bin:$PATH ibus engine "${1:-anthy}"
  [[ $(ibus engine) == "${1:-anthy}" ]]
}

# Typing goes on without composing: ibus's plain US keyboard engine.
e2e_ime_off() {
  e2e_wait_for 5 e2e_ime_engine xkb:us::eng || e2e_fail "ibus did not leave the Anthy engine"
}

# Anthy starts typing Latin letters: its Zenkaku_Hankaku key turns to kana.
e2e_ime_kana() { e2e_key Zenkaku_Hankaku; }

# The caret the program last told the input method of lies inside panel
# rectangle (X1, Y1)-(X2, Y2) of window WIN: the candidate window opens
# there. An X client gives screen coordinates; a Wayland client knows only
# its own window's (the compositor alone knows where that is), so there
# the rectangle counts from the window's corner.
e2e_expect_ime_caret() {  # X1 Y1 X2 Y2
  local kind x y w h ox=$PANEL_X oy=$PANEL_Y
  read -r kind x y w h < <(grep -E '^(cursor|relative) ' "$E2E_OUT/ime-panel.txt" | tail -n1)
  [[ -n ${kind:-} ]] || e2e_fail "the program never told the input method where its caret is"
  if [[ $E2E_PLATFORM == x11 ]]; then
    e2e_geometry
    ox=$((ox + CLIENT_X)) oy=$((oy + CLIENT_Y))
  fi
  ((x >= ox + $1 && x <= ox + $3 && y >= oy + $2 && y + h <= oy + $4)) ||
    e2e_fail "the candidate window would open at ($x, $y) ${w}x$h, outside panel ($1, $2)-($3, $4)"
}
