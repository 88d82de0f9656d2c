#!/usr/bin/env bash
# Windows opened by a click answer the mouse at once: EDIT, then the
# editor's SEARCH and the search window's SEARCH, then the editor's EXIT;
# SEARCH, a click on EXACT MATCH between two pieces of typing; OPEN, then
# Cancel in the file dialog. The clicks in the windows that opened are the
# only way these steps go on. Each window opens over the one it came from. Nothing of it is worth a word on the terminal
# (Qt on Wayland has one for every capture).
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 30
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
main=$WIN

# Panel origins of the three windows, in client coordinates.
main_panel() { WIN=$main PANEL_X=11 PANEL_Y=6; }
editor_panel() { WIN=$editor PANEL_X=12 PANEL_Y=6; }
search_panel() { WIN=$search PANEL_X=12 PANEL_Y=11; }

e2e_click 455 220
e2e_window "deck.tq7 - TQ7 [edit]"
editor=$WIN
e2e_expect_over "$main"
editor_panel
e2e_click 225 319
e2e_window "SEARCH"
search=$WIN
e2e_expect_over "$editor"
search_panel
e2e_click 358 33
e2e_wait_for 5 e2e_unmapped "$search" || e2e_fail "a click on SEARCH did not end the search window"
editor_panel
e2e_click 675 319
e2e_wait_for 5 e2e_unmapped "$editor" || e2e_fail "a click on EXIT did not close the editor"

# "word " typed, EXACT MATCH cleared by a click, "1" typed: every word with a
# 1 in its number is a hit, 1, 10 and 11 on the first page.
main_panel
e2e_window "deck.tq7 - TQ7"
e2e_click 225 220
e2e_window "SEARCH"
search=$WIN
search_panel
e2e_type "word "
e2e_click 307 9
e2e_type "1"
e2e_key Return
e2e_wait_for 5 e2e_unmapped "$search" || e2e_fail "the search window stayed open"
main_panel
e2e_wait_for 5 e2e_is_active "$WIN" || e2e_fail "the main window did not get the focus back"
e2e_key alt+j alt+k alt+l
e2e_key ctrl+f

e2e_click 305 220
e2e_window "Open"
dialog=$WIN
e2e_expect_over "$main"
e2e_geometry
e2e_shot file-dialog
# Cancel stands at the bottom right of Qt's file dialog.
e2e_pointer_to $((CLIENT_X + CLIENT_W - 50)) $((CLIENT_Y + CLIENT_H - 22))
e2e_button_click
e2e_wait_for 5 e2e_unmapped "$dialog" || e2e_fail "a click on Cancel did not close the file dialog"

main_panel
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
[[ ! -s tq7.log ]] || e2e_fail "the program wrote to its terminal: $(head -n3 tq7.log)"
e2e_expect_eq "bookmarked items" "$("$TQ7DECK" export deck.tq7 | awk -F'\t' '$5 == 1 { print $1 }' | paste -sd,)" \
  "word 1,word 10,word 11"
e2e_pass
