#!/usr/bin/env bash
# The main window as a screen reader reads it over AT-SPI: named buttons,
# rows and marks; a menu and the file dialog with their texts; NEXT pressed
# through its accessible action steps the deck;
# a typed answer checked with Enter reads "right"; the editor's list shows
# its items.
source "$(dirname "$0")/e2e.sh"
e2e_begin atspi

e2e_numbered_deck deck.tq7 9
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"

e2e_expect_atspi '^ +push button\|NEXT\|$'
for line in 'push button\|previous item\|' 'push button\|LIST mode\|' 'check box\|shuffle\|' \
  'check box\|page of 3 items\|checked' 'check box\|bookmark row 2\|' 'push button\|No\. 2\|' \
  'slider\|position\|' 'text\|row 2, English, question\|' 'text\|row 2, 日本語, answer\|'; do
  e2e_expect_atspi "^ +$line"
done

e2e_atspi_listen

# The toolkit's own windows carry their texts: a button's menu, read as its
# items take the focus, and the file dialog.
e2e_atspi press SEARCH ShowMenu || e2e_fail "SEARCH offers no menu"
e2e_key Down
e2e_expect_atspi_event '\|menu item\|Search within selected range$'
e2e_key Escape
e2e_atspi press OPEN || e2e_fail "OPEN offers no action"
e2e_expect_atspi '^ +push button\|Cancel\|'
e2e_key Escape
e2e_window "deck.tq7 - TQ7"

e2e_atspi press NEXT || e2e_fail "NEXT offers no action"
e2e_expect_atspi '^ +push button\|No\. 4\|'

e2e_key ctrl+u
e2e_expect_atspi '^ +label\|row 1: not answered\|'
e2e_type "語 4" && e2e_key Return
e2e_type "語 5" && e2e_key Return
e2e_type "語 6" && e2e_key Return
e2e_expect_atspi '^ +label\|row 1: right\|'
e2e_expect_atspi_event '^object:property-change:accessible-name\|label\|row 1: right$'
e2e_expect_atspi '^ +label\|row 3: right\|'

e2e_atspi press EDIT || e2e_fail "EDIT offers no action"
e2e_window "deck.tq7 - TQ7 [edit]"
e2e_expect_atspi '^ +list\|items\|'
e2e_expect_atspi '^ +list item\|1: word 1 — 語 1\|'
e2e_expect_atspi '^ +list item\|10: new item\|selected'
e2e_key Escape
e2e_window "deck.tq7 - TQ7"

e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "position" "$(e2e_info deck.tq7 m_main.nPos)" 4
e2e_pass
