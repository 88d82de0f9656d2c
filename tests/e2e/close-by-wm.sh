#!/usr/bin/env bash
# Ending the program from outside writes the drill state back into the deck
# and leaves every item as it was: closing the window through the window
# manager (Alt+F4 in openbox), and the end of the session (SIGTERM, as a
# logoff sends it). Neither asks anything.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
book	本
TSV
"$TQ7DECK" export deck.tq7 -o items-before.tsv

end_session() { kill -TERM "$TQ7_PID"; }

for ending in e2e_close_by_wm end_session; do
  touch -d '2001-01-01 00:00 UTC' deck.tq7
  e2e_start_tq7 deck.tq7
  e2e_window "deck.tq7 - TQ7"
  "$ending"
  e2e_expect_exit "$TQ7_PID" 0
  (($(stat -c %Y deck.tq7) > $(date -d '2001-01-02' +%s))) || e2e_fail "$ending did not write the deck"
  e2e_expect_eq "check" "$("$TQ7DECK" check deck.tq7)" ok
  "$TQ7DECK" export deck.tq7 | cmp -s - items-before.tsv || e2e_fail "$ending changed the items"
done
e2e_pass
