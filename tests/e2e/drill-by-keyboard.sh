#!/usr/bin/env bash
# A TEST drill by keyboard: Enter walks down the answer boxes, answers typed
# in English and Japanese through the X keyboard, the check gives O and X,
# Backspace repairs a wrong answer and reopens a right one, Enter on a
# finished page goes on; closing keeps the drill where it stopped.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
本	book
cat	猫
dog	犬
egg	卵
fish	魚
TSV
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
e2e_key ctrl+u
e2e_expect_bitmap IDB_MODE_TEST_BLUE 590 186
e2e_expect_bitmap IDB_ACTION_CHECK 0 207

# Result marks of rows 1 to 3 on a page of three, numbering on.
mark_x=59 row1=51 row2=93 row3=135
e2e_type "りんご" && e2e_key Return
e2e_type "book" && e2e_key Return
e2e_type "猫x" && e2e_key Return
e2e_expect_bitmap IDB_MARK_CIRCLE $mark_x $row1
e2e_expect_bitmap IDB_MARK_CIRCLE $mark_x $row2
e2e_expect_bitmap IDB_MARK_CROSS $mark_x $row3

e2e_key BackSpace Return
e2e_expect_bitmap IDB_MARK_CIRCLE $mark_x $row3
e2e_expect_bitmap IDB_ACTION_NEXT 0 207

# Backspace on a right answer opens the row again, empty.
e2e_key BackSpace
e2e_expect_bitmap IDB_ACTION_CHECK 0 207
e2e_type "猫" && e2e_key Return
e2e_expect_bitmap IDB_ACTION_NEXT 0 207

e2e_key Return
e2e_expect_bitmap IDB_ACTION_CHECK 0 207
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "drill mode" "$(e2e_info deck.tq7 m_nDrillMode)" "2 (TEST)"
e2e_expect_eq "position" "$(e2e_info deck.tq7 m_main.nPos)" 4
e2e_pass
