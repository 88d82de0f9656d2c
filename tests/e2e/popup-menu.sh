#!/usr/bin/env bash
# A right click on the text area opens the auto-play menu with its corner at
# the click; its first item, "solid", chosen with the mouse, turns the
# window plain white, and the setting is kept in the deck.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 3
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
e2e_expect_eq "solid before" "$(e2e_info deck.tq7 m_bSolid)" 0

e2e_open_menu 140 30  # the text area, clear of the entry boxes
e2e_geometry
e2e_expect_near "the menu's corner" "$MENU_X $MENU_Y" $((CLIENT_X + PANEL_X + 140)) $((CLIENT_Y + PANEL_Y + 30))
e2e_menu_first_item
e2e_expect_bitmap not IDB_NEXT 68 0

e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "solid after" "$(e2e_info deck.tq7 m_bSolid)" 1
e2e_pass
