#!/usr/bin/env bash
# The position slider: the first click on the bar shows its thumb; the
# thumb dragged to the bar's right end moves to the last full page.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 30
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"

bar_y=193
e2e_click 400 $bar_y
e2e_expect_bitmap IDB_THUMB 254 186
e2e_drag 261 $bar_y 600
e2e_move 300 100
e2e_expect_bitmap IDB_THUMB 570 186

e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
# 30 items in pages of three: the last full page starts at item 28.
e2e_expect_eq "position" "$(e2e_info deck.tq7 m_main.nPos)" 28
e2e_pass
