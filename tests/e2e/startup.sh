#!/usr/bin/env bash
# Start-up: the deck's caption, the client size and the skin on a real
# window manager; a second start ends at once with 0 and leaves the first
# one running.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
book	本
cat	猫
TSV
e2e_start_tq7 deck.tq7
first=$TQ7_PID
e2e_window "deck.tq7 - TQ7"
e2e_geometry
e2e_expect_eq "client size" "${CLIENT_W}x$CLIENT_H" 773x255
e2e_expect_bitmap IDB_PREV 14 0
e2e_expect_bitmap IDB_NEXT 68 0
e2e_expect_bitmap IDB_MODE_LIST_BLUE 590 186

e2e_start_tq7 deck.tq7
e2e_expect_exit "$TQ7_PID" 0
sleep 0.5
kill -0 "$first" 2>/dev/null || e2e_fail "the first instance ended with the second"
e2e_expect_eq "windows of the deck" "$(e2e_find_window "deck.tq7 - TQ7" | wc -l)" 1
e2e_caption >/dev/null || e2e_fail "the first window is gone"
e2e_pass
