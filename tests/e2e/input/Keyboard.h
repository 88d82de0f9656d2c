/* The virtual keyboard of tq7_e2e_input: keys by their keysym names, each
 * given a key code of its own in a keymap that grows as names come. */
#ifndef TQ7_E2E_KEYBOARD_H
#define TQ7_E2E_KEYBOARD_H

#include <stdbool.h>

struct zwp_virtual_keyboard_v1;

struct Keyboard {
    struct zwp_virtual_keyboard_v1* device;
    char* names[247]; /* key code 9 + i, up to the keymap's 255 */
    int count;
    unsigned modifiers; /* the held modifiers as a modifier mask */
};

/* Starts with the keys every scenario uses; false when no keymap could be sent. */
bool keyboard_init(struct Keyboard* keyboard, struct zwp_virtual_keyboard_v1* device);
/* Presses or releases the key of keysym NAME; false for an unusable name. */
bool keyboard_key(struct Keyboard* keyboard, const char* name, bool pressed);

#endif
