#!/usr/bin/env bash
# A damaged deck on the command line: a warning box before the window, then
# the window with no deck; the deck's bytes are never touched.
source "$(dirname "$0")/e2e.sh"
e2e_begin

cp "$E2E_SRC/../data/broken/truncated-texts.tq7" damaged.tq7
cp damaged.tq7 pristine.tq7
e2e_start_tq7 damaged.tq7
e2e_window "TQ7"
box=$WIN
e2e_geometry
[[ ${CLIENT_W}x$CLIENT_H != 773x255 ]] || e2e_fail "the main window came before the warning"
e2e_shot warning
e2e_key Return
e2e_wait_for 5 e2e_unmapped "$box" || e2e_fail "the warning did not close on Enter"

e2e_window "TQ7"
e2e_geometry
e2e_expect_eq "client size" "${CLIENT_W}x$CLIENT_H" 773x255
e2e_shot no-deck
e2e_key alt+F4
e2e_expect_exit "$TQ7_PID" 0
cmp -s damaged.tq7 pristine.tq7 || e2e_fail "the damaged deck was written"
e2e_pass
