# Reading the program as a screen reader does, sourced by e2e.sh: the
# accessibility bus (at-spi2-core) on a session bus of the scenario's own,
# the program made to publish its tree on it, and atspi-tree.py (pyatspi)
# to read the tree and run its actions. A scenario that reads this way
# begins with `e2e_begin atspi`.

e2e_atspi_missing() {
  e2e_missing_commands dbus-daemon
  [[ -x /usr/libexec/at-spi-bus-launcher ]] || echo at-spi2-core
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || echo python3-pyatspi
}

# Starts the session bus and the accessibility bus; the program started
# afterwards publishes its tree there.
e2e_start_atspi() {
  e2e_start_session_bus atspi.log
  /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$E2E_OUT/atspi.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_for 10 e2e_atspi_bus_up || e2e_fail "no accessibility bus (atspi.log)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

e2e_atspi_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}

# atspi-tree.py on the running program: "tree" prints every object as
# "ROLE|NAME|STATES" indented by its depth; "press NAME [ACTION]" runs an
# object's action.
e2e_atspi() {
  /usr/bin/python3 "$E2E_SRC/atspi-tree.py" "$TQ7_PID" "$@" 2>>"$E2E_OUT/atspi.log"
}

# The tree holds a line matching the extended regular expression, within
# five seconds (the tree follows the program through the event loop).
e2e_atspi_has() {  # REGEX
  e2e_wait_for 5 e2e_atspi_grep "$1"
}

e2e_atspi_grep() {
  local tree
  tree=$(e2e_atspi tree) && grep -Eq -- "$1" <<<"$tree"
}

e2e_expect_atspi() {  # [not] REGEX
  if [[ $1 == not ]]; then
    e2e_atspi_grep "$2" && e2e_fail "the accessibility tree shows $2"
    return 0
  fi
  e2e_atspi_has "$1" || { e2e_atspi tree >"$E2E_OUT/atspi-tree.txt"; e2e_fail "the accessibility tree lacks $1 (atspi-tree.txt)"; }
}

# Writes down the program's focus, selection and name events from now on
# (atspi-events.txt), as a screen reader hears them.
e2e_atspi_listen() {
  /usr/bin/python3 "$E2E_SRC/atspi-tree.py" "$TQ7_PID" events "$E2E_LIMIT" >"$E2E_OUT/atspi-events.txt" \
    2>>"$E2E_OUT/atspi.log" &
  E2E_PIDS+=($!)
  e2e_wait_for 10 grep -q '^listening$' "$E2E_OUT/atspi-events.txt" || e2e_fail "no event listener (atspi.log)"
}

# An event line matching the extended regular expression came, within
# five seconds.
e2e_expect_atspi_event() {  # REGEX
  e2e_wait_for 5 grep -Eq -- "$1" "$E2E_OUT/atspi-events.txt" ||
    e2e_fail "no event $1 (atspi-events.txt)"
}
