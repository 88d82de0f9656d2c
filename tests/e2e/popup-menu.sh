#!/usr/bin/env bash
# A right click on the text area opens the auto-play menu; its first item,
# "solid", chosen with the mouse, turns the window plain white, and the
# setting is kept in the deck.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 3
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
e2e_expect_eq "solid before" "$(e2e_info deck.tq7 m_bSolid)" 0

e2e_click 140 30 3  # the text area, clear of the entry boxes
e2e_menu
e2e_menu_first_item
e2e_expect_bitmap not IDB_NEXT 68 0

e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "solid after" "$(e2e_info deck.tq7 m_bSolid)" 1
e2e_pass
