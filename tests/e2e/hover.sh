#!/usr/bin/env bash
# Hover feedback under the pointer: PREV lights up under it and goes back to
# its normal face when the pointer leaves the window straight from it (the
# window holds the pointer while a button is lit, so it sees it leave).
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 6
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"

e2e_move 30 7
e2e_expect_bitmap IDB_PREV_HOVER 14 0
e2e_move 30 -20  # onto the window manager's title bar
e2e_park
e2e_expect_bitmap IDB_PREV 14 0
e2e_move 700 220
e2e_expect_bitmap IDB_EXIT_HOVER 600 207
e2e_park
e2e_expect_bitmap IDB_EXIT 600 207
e2e_pass
