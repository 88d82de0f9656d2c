#!/usr/bin/env bash
# Ending the program from outside writes the drill state back into the deck
# and leaves every item as it was: closing the window through the window
# manager (Alt+F4 in openbox), and the end of the session (SIGTERM, as a
# logoff sends it). Neither asks anything.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 9
"$TQ7DECK" export deck.tq7 -o items-before.tsv

end_session() { kill -TERM "$TQ7_PID"; }

# Each run steps one page (Page Down) before it ends.
for run in "e2e_close_by_wm 4" "end_session 7"; do
  read -r ending position <<<"$run"
  e2e_start_tq7 deck.tq7
  e2e_window "deck.tq7 - TQ7"
  e2e_key Next
  "$ending"
  e2e_expect_exit "$TQ7_PID" 0
  e2e_expect_eq "position after $ending" "$(e2e_info deck.tq7 m_main.nPos)" "$position"
  "$TQ7DECK" export deck.tq7 | cmp -s - items-before.tsv || e2e_fail "$ending changed the items"
done
e2e_pass
