#!/usr/bin/env bash
# A deck refused on the command line (damaged, or not named .tq7): a warning
# box before the window, then the window with no deck; the file's bytes are
# never touched.
source "$(dirname "$0")/e2e.sh"
e2e_begin

refused_at_startup() {  # DECK
  cp "$1" pristine
  e2e_start_tq7 "$1"
  e2e_window "TQ7"
  local box=$WIN
  e2e_geometry
  [[ ${CLIENT_W}x$CLIENT_H != 773x255 ]] || e2e_fail "$1: the main window came before the warning"
  e2e_shot "warning-$1"
  e2e_key Return
  e2e_wait_for 5 e2e_unmapped "$box" || e2e_fail "$1: the warning did not close on Enter"

  e2e_window "TQ7"
  e2e_geometry
  e2e_expect_eq "$1: client size" "${CLIENT_W}x$CLIENT_H" 773x255
  # The mode button's face of a window without a deck.
  e2e_expect_bitmap IDB_MODE_LIST 590 186
  e2e_close_by_wm
  e2e_expect_exit "$TQ7_PID" 0
  cmp -s "$1" pristine || e2e_fail "$1 was written"
}

cp "$E2E_SRC/../data/broken/truncated-texts.tq7" damaged.tq7
refused_at_startup damaged.tq7
cp "$E2E_SRC/../data/good-three-items.tq7" upper-case.TQ7
refused_at_startup upper-case.TQ7
e2e_pass
