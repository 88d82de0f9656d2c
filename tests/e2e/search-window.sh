#!/usr/bin/env bash
# The SEARCH button opens the search window over the main window; a Japanese
# text typed there and Enter show the exact hits; the row's bookmark toggled
# with Alt+J lands on the hit, and closing writes it into the deck.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
book	本
猫	cat
dog	犬
猫舌	cat's tongue
TSV
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
main=$WIN

e2e_click 225 220
e2e_window "SEARCH"
search=$WIN
e2e_geometry
e2e_expect_eq "search window size" "${CLIENT_W}x$CLIENT_H" 413x74
e2e_type "猫"
e2e_key Return
e2e_wait_for 5 e2e_unmapped "$search" || e2e_fail "the search window stayed open"

WIN=$main
e2e_wait_for 5 e2e_is_active "$WIN" || e2e_fail "the main window did not get the focus back"
e2e_shot hits
e2e_key alt+j
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "bookmarks" "$("$TQ7DECK" export deck.tq7 | cut -f5 | tr -d '\n')" 00100
e2e_pass
