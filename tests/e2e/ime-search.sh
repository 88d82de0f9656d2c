#!/usr/bin/env bash
# The search window's field through an input method: Escape cancels a
# composition and leaves the window open, Enter commits it without
# searching; the next Enter searches for the committed 猫. The candidate
# window opens at the field's caret.
source "$(dirname "$0")/e2e.sh"
e2e_begin ime

printf 'apple\tりんご\n猫\tcat\ndog\t犬\n' | e2e_deck deck.tq7 English 日本語
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
main=$WIN
e2e_click 225 220  # SEARCH
e2e_window "SEARCH"
search=$WIN
PANEL_X=12 PANEL_Y=11
e2e_ime_kana
e2e_type ne
e2e_key Escape
e2e_type neko
e2e_expect_ime_caret 0 15 300 50
e2e_key space
e2e_key Return
e2e_shot committed
e2e_unmapped "$search" && e2e_fail "Enter in a composition ended the search window"
e2e_key Return
e2e_wait_for 5 e2e_unmapped "$search" || e2e_fail "the search window stayed open"

WIN=$main PANEL_X=11 PANEL_Y=6
e2e_wait_for 5 e2e_is_active "$WIN" || e2e_fail "the main window did not get the focus back"
e2e_key alt+j
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "bookmarks" "$("$TQ7DECK" export deck.tq7 | cut -f5 | tr -d '\n')" 010
e2e_pass
