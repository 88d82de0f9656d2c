#!/usr/bin/env python3
"""Writes the broken decks of this folder, each named for what is broken.

Each starts from the same good three-item deck and breaks one thing. The
files are committed; run this again only to change them.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def i32(v):
    return struct.pack('<i', v)


def heading(text):
    return i32(len(text)) + text + b'\0' * (100 - len(text))


def good_deck(**over):
    n = over.get('n', 3)
    values = [n, 1, 1, 1, 3, 1, 1, 1, 0, 0, 3] + [0] * 24
    values[19] = values[20] = 1
    for k, v in over.get('values', {}).items():
        values[k] = v
    out = heading(b'English') + heading(b'Japanese')
    out += b''.join(i32(v) for v in values)
    main_order = over.get('main_order', [1, 2, 3])
    out += b''.join(i32(v) for v in main_order) + b'\0' * (4 * (3 - len(main_order)))
    out += b''.join(i32(v) for v in over.get('bm_cursor', [1, 1, 1, 1, 0]))
    out += b''.join(i32(v) for v in over.get('bm_order', [1])) + b'\0' * 8
    out += i32(0) + i32(1) + i32(0)
    for a, b in [(b'one', 'いち'.encode()), (b'two', 'に'.encode()), (b'three', 'さん'.encode())]:
        for text in (a, b, b'', b''):
            out += i32(len(text)) + text
    return out


def patch(data, offset, value):
    return data[:offset] + i32(value) + data[offset + 4:]


DECKS = {
    'empty-file': b'',
    'truncated-header': good_deck()[:200],
    'heading-length-101': patch(good_deck(), 0, 101),
    'heading-length-negative': patch(good_deck(), 104, -1),
    'count-negative': good_deck(values={0: -1}),
    'count-too-large': good_deck(values={0: 1000001}),
    'truncated-flags': good_deck()[:368 + 8 * 3 + 4],
    'range-beyond-count': good_deck(values={4: 5}, main_order=[1, 2, 3]),
    'range-reversed': good_deck(values={3: 3, 4: 2}, main_order=[]),
    'cursor-outside-deck': good_deck(values={2: 9}),
    'shuffle-position-outside-range': good_deck(values={33: 3}),
    'page-size-4': good_deck(values={10: 4}),
    'switch-holds-2': good_deck(values={9: 2}),
    'main-order-outside-deck': good_deck(main_order=[1, 7, 3]),
    'bookmark-range-beyond-bookmarks': good_deck(bm_cursor=[1, 1, 1, 2, 0], bm_order=[1, 2]),
    'bookmark-order-outside-bookmarks': good_deck(bm_order=[2]),
    'truncated-texts': good_deck()[:-3],
    'text-length-negative': None,
    'text-length-beyond-file': None,
}


def main():
    good = good_deck()
    texts = 368 + 12 * 3
    DECKS['text-length-negative'] = patch(good, texts, -5)
    DECKS['text-length-beyond-file'] = patch(good, texts, 1 << 20)
    for name, data in DECKS.items():
        with open(os.path.join(HERE, 'broken', name + '.tq7'), 'wb') as f:
            f.write(data)
    with open(os.path.join(HERE, 'good-three-items.tq7'), 'wb') as f:
        f.write(good)


if __name__ == '__main__':
    main()
