#!/usr/bin/env python3
"""Writes languages-anki21b.apkg: a package of the newer kind, its collection
in `collection.anki21b` (SQLite, zstd-compressed) with the note types,
fields and decks in tables of their own, as the published schema lays them
out. Beside it, as such packages have, a `collection.anki2` that only says
to update, a `meta` entry and an empty media list.

The package is committed; run this again only to change it (needs the zstd
command).
"""
import os
import sqlite3
import subprocess
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

SCHEMA_11 = """
CREATE TABLE col (id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL, scm integer NOT NULL,
  ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL, ls integer NOT NULL, conf text NOT NULL,
  models text NOT NULL, decks text NOT NULL, dconf text NOT NULL, tags text NOT NULL);
CREATE TABLE notes (id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL, mod integer NOT NULL,
  usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL, sfld integer NOT NULL, csum integer NOT NULL,
  flags integer NOT NULL, data text NOT NULL);
CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL, ord integer NOT NULL,
  mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL, queue integer NOT NULL, due integer NOT NULL,
  ivl integer NOT NULL, factor integer NOT NULL, reps integer NOT NULL, lapses integer NOT NULL, left integer NOT NULL,
  odue integer NOT NULL, odid integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE revlog (id integer PRIMARY KEY, cid integer NOT NULL, usn integer NOT NULL, ease integer NOT NULL,
  ivl integer NOT NULL, lastIvl integer NOT NULL, factor integer NOT NULL, time integer NOT NULL, type integer NOT NULL);
CREATE TABLE graves (usn integer NOT NULL, oid integer NOT NULL, type integer NOT NULL);
"""

# The tables the newer schema adds; names compare with Anki's own
# case-folding collation, which a reader has to provide.
SCHEMA_18 = """
CREATE TABLE fields (ntid integer NOT NULL, ord integer NOT NULL, name text NOT NULL COLLATE unicase,
  config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;
CREATE UNIQUE INDEX idx_fields_name_ntid ON fields (name, ntid);
CREATE TABLE templates (ntid integer NOT NULL, ord integer NOT NULL, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;
CREATE TABLE notetypes (id integer NOT NULL PRIMARY KEY, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);
CREATE UNIQUE INDEX idx_notetypes_name ON notetypes (name);
CREATE TABLE decks (id integer PRIMARY KEY NOT NULL, name text NOT NULL COLLATE unicase, mtime_secs integer NOT NULL,
  usn integer NOT NULL, common blob NOT NULL, kind blob NOT NULL);
CREATE UNIQUE INDEX idx_decks_name ON decks (name);
CREATE TABLE config (KEY text NOT NULL PRIMARY KEY, usn integer NOT NULL, mtime_secs integer NOT NULL,
  val blob NOT NULL) without rowid;
CREATE TABLE tags (tag text NOT NULL PRIMARY KEY COLLATE unicase, usn integer NOT NULL, collapsed boolean NOT NULL,
  config blob NULL) without rowid;
"""

# NotetypeConfig: field 1 is the kind, 1 for cloze; field 3 the CSS.
NORMAL_CONFIG = b'\x1a\x04.c{}'
CLOZE_CONFIG = b'\x08\x01\x1a\x04.c{}'
# Deck names join their parts with U+001F.
DECKS = [(1, 'Default'), (10, 'Languages'), (11, 'Languages\x1fJapanese'), (12, 'Other')]
NOTETYPES = [
    (100, 'Basic (and reversed card)', NORMAL_CONFIG, ['Front', 'Back', 'Reading', 'Notes']),
    (200, 'Cloze', CLOZE_CONFIG, ['Text', 'Back Extra']),
]
# (note id, note type, deck, fields)
NOTES = [
    (1001, 100, 10, ['house', 'Haus', '', 'a <i>building</i>']),
    (1002, 100, 11, ['cat', '猫', 'ねこ', '']),
    (1003, 200, 11, ['{{c1::Tokyo}} is the capital of {{c2::Japan::country}}', 'since 1868']),
    (1004, 100, 12, ['one', 'eins', '', '']),
    (1005, 200, 12, ['<b>{{c1::H2O}}</b> is water', '']),
]


def collate_unicase(a, b):
    a, b = a.casefold(), b.casefold()
    return (a > b) - (a < b)


def connect(path):
    db = sqlite3.connect(path)
    db.create_collation('unicase', collate_unicase)
    return db


def write_collection(path):
    db = connect(path)
    db.executescript(SCHEMA_11 + SCHEMA_18)
    db.execute("INSERT INTO col VALUES (1, 0, 0, 0, 18, 0, 0, 0, '', '', '', '', '')")
    for did, name in DECKS:
        db.execute('INSERT INTO decks VALUES (?, ?, 0, 0, ?, ?)', (did, name, b'', b'\x0a\x00'))
    for ntid, name, config, fields in NOTETYPES:
        db.execute('INSERT INTO notetypes VALUES (?, ?, 0, 0, ?)', (ntid, name, config))
        for ord_, field in enumerate(fields):
            db.execute('INSERT INTO fields VALUES (?, ?, ?, ?)', (ntid, ord_, field, b''))
    for nid, ntid, did, fields in NOTES:
        flds = '\x1f'.join(fields)
        db.execute('INSERT INTO notes VALUES (?, ?, ?, 0, 0, \'\', ?, ?, 0, 0, \'\')',
                   (nid, 'g%d' % nid, ntid, flds, fields[0]))
        db.execute('INSERT INTO cards VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \'\')',
                   (nid * 10, nid, did))
    db.commit()
    db.close()


def write_update_notice(path):
    db = connect(path)
    db.executescript(SCHEMA_11)
    db.execute("INSERT INTO col VALUES (1, 0, 0, 0, 11, 0, 0, 0, '{}', '{}', '{}', '{}', '{}')")
    db.execute("INSERT INTO notes VALUES (1, 'g', 1, 0, 0, '', ?, 'x', 0, 0, '')",
               ('Please update to the latest Anki version, then import the .colpkg/.apkg file again.\x1f',))
    db.commit()
    db.close()


def zstd(data):
    return subprocess.run(['zstd', '-q', '-c', '-19'], input=data, stdout=subprocess.PIPE, check=True).stdout


def main():
    with tempfile.TemporaryDirectory() as tmp:
        newer, older = os.path.join(tmp, 'new.db'), os.path.join(tmp, 'old.db')
        write_collection(newer)
        write_update_notice(older)
        out = os.path.join(HERE, 'languages-anki21b.apkg')
        with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
            z.writestr('collection.anki2', open(older, 'rb').read())
            z.writestr('collection.anki21b', zstd(open(newer, 'rb').read()), zipfile.ZIP_STORED)
            z.writestr('media', zstd(b''), zipfile.ZIP_STORED)
            # PackageMetadata: version 3, the one that uses collection.anki21b.
            z.writestr('meta', b'\x08\x03', zipfile.ZIP_STORED)


if __name__ == '__main__':
    main()
