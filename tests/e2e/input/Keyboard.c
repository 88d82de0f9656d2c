/*
 * Gives each X keysym name its own key code in an xkb keymap that is written out as text and sent
 * to the compositor through a virtual keyboard. Whenever a new name arrives, the whole keymap is
 * sent again. keyboard_init fills the shared Keyboard with the modifier keys, a few common keys
 * and the letters a to z, then sends the first keymap, and keyboard_key must only be called after
 * it. Each key event looks the name up (or adds it), then sends the press or release; for a
 * modifier key it also sends the updated modifier mask.
 */
#define _GNU_SOURCE
#include "Keyboard.h"

#include "virtual-keyboard-client.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#define KEYMAP_FORMAT_XKB_V1 1
/* Key <Ki> gets key code 9 + i, the lowest code above the keymap's minimum of 8. */
#define KEY_CODE_BASE 9

/* The modifier keys and their bits in the "complete" compatibility map. */
static const struct {
    const char* name;
    /* The modifier name written in the key's modifier_map line; mask is the bit the key sets in
       Keyboard.modifiers while it is held. */
    const char* map;
    unsigned mask;
} kModifiers[] = {
    {"Shift_L", "Shift", 1},   {"Shift_R", "Shift", 1}, {"Control_L", "Control", 4},
    {"Control_R", "Control", 4}, {"Alt_L", "Mod1", 8},   {"Alt_R", "Mod1", 8},
    {"Super_L", "Mod4", 64},
};
#define MODIFIER_COUNT (sizeof kModifiers / sizeof kModifiers[0])

/* Milliseconds of the monotonic clock, truncated to 32 bits, used as the time stamps of key
   events. */
static unsigned now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (unsigned)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

/* Index into kModifiers of a modifier keysym, or -1 for any other name. */
static int modifier_of(const char* name)
{
    for (size_t i = 0; i < MODIFIER_COUNT; ++i)
        if (strcmp(kModifiers[i].name, name) == 0)
            return (int)i;
    return -1;
}

/* A keysym name goes into the keymap's text as it is: letters, digits and
 * underscores only, so nothing else can reach the keymap. */
static bool usable_name(const char* name)
{
    /* Empty names and names over 40 bytes are refused before any character is examined. */
    if (!*name || strlen(name) > 40)
        return false;
    for (const char* p = name; *p; ++p)
        if (!isalnum((unsigned char)*p) && *p != '_')
            return false;
    return true;
}

/* Writes one <Ki> key code per name and one keysym per key. For i = 0 (Shift_L) the lines are <K0>
   = 9, key <K0> { [ Shift_L ] } and modifier_map Shift { <K0> }, so that key also drives the Shift
   modifier. */
static void write_keymap(const struct Keyboard* keyboard, FILE* out)
{
    fprintf(out, "xkb_keymap {\nxkb_keycodes \"tq7\" {\n minimum = 8;\n maximum = 255;\n");
    for (int i = 0; i < keyboard->count; ++i)
        fprintf(out, " <K%d> = %d;\n", i, KEY_CODE_BASE + i);
    fprintf(out, "};\nxkb_types \"tq7\" { include \"complete\" };\n"
                 "xkb_compatibility \"tq7\" { include \"complete\" };\nxkb_symbols \"tq7\" {\n");
    for (int i = 0; i < keyboard->count; ++i) {
        fprintf(out, " key <K%d> { [ %s ] };\n", i, keyboard->names[i]);
        const int m = modifier_of(keyboard->names[i]);
        if (m >= 0)
            fprintf(out, " modifier_map %s { <K%d> };\n", kModifiers[m].map, i);
    }
    fprintf(out, "};\n};\n");
}

/* Sends the keymap as it stands, in a sealed-off memory file. */
static bool send_keymap(const struct Keyboard* keyboard)
{
    const int fd = memfd_create("tq7-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    /* The FILE writes through a duplicate descriptor, so fclose closes only that copy and fd stays
       open to be handed to the compositor. */
    FILE* out = fdopen(dup(fd), "w");
    if (!out) {
        close(fd);
        return false;
    }
    write_keymap(keyboard, out);
    /* The trailing NUL byte is included in the size that ftell reports right after it. */
    fputc('\0', out);
    const long size = ftell(out);
    fclose(out);
    zwp_virtual_keyboard_v1_keymap(keyboard->device, KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    return true;
}

/* Appends a copy of name and returns its index, or -1 once all 247 slots (key codes 9 to 255) are
   taken. */
static int add_name(struct Keyboard* keyboard, const char* name)
{
    const int capacity = (int)(sizeof keyboard->names / sizeof keyboard->names[0]);
    if (keyboard->count == capacity)
        return -1;
    keyboard->names[keyboard->count] = strdup(name);
    return keyboard->count++;
}

/* A known name returns its index. An unknown one is appended and the whole keymap is sent again,
   so the new key exists before its first event. Returns -1 when the table is full or the send
   fails. */
static int code_of(struct Keyboard* keyboard, const char* name)
{
    for (int i = 0; i < keyboard->count; ++i)
        if (strcmp(keyboard->names[i], name) == 0)
            return i;
    const int i = add_name(keyboard, name);
    return i >= 0 && send_keymap(keyboard) ? i : -1;
}

bool keyboard_init(struct Keyboard* keyboard, struct zwp_virtual_keyboard_v1* device)
{
    /* The 7 modifiers, these 7 keys and the 26 letters fill indices 0 to 39, so the first name
       added later gets index 40, key code 49. */
    static const char* const kCommon[] = {"Return", "Escape", "BackSpace", "Tab", "space", "Next", "Prior"};
    keyboard->device = device;
    keyboard->count = 0;
    keyboard->modifiers = 0;
    for (size_t i = 0; i < MODIFIER_COUNT; ++i)
        add_name(keyboard, kModifiers[i].name);
    for (size_t i = 0; i < sizeof kCommon / sizeof kCommon[0]; ++i)
        add_name(keyboard, kCommon[i]);
    for (char c = 'a'; c <= 'z'; ++c)
        add_name(keyboard, (char[]){c, '\0'});
    return send_keymap(keyboard);
}

bool keyboard_key(struct Keyboard* keyboard, const char* name, bool pressed)
{
    if (!usable_name(name))
        return false;
    const int code = code_of(keyboard, name);
    /* Names are checked before lookup, so only letters, digits and underscores can be appended to
       the keymap text. */
    if (code < 0)
        return false;
    /* Evdev codes are the keymap's key codes less 8. */
    zwp_virtual_keyboard_v1_key(keyboard->device, now_ms(), (uint32_t)(KEY_CODE_BASE + code - 8),
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    /* Only modifier keys change the held mask. It is sent after the key event as the depressed
       modifiers, with latched, locked and group all 0. */
    const int m = modifier_of(name);
    if (m >= 0) {
        if (pressed)
            keyboard->modifiers |= kModifiers[m].mask;
        else
            keyboard->modifiers &= ~kModifiers[m].mask;
        zwp_virtual_keyboard_v1_modifiers(keyboard->device, keyboard->modifiers, 0, 0, 0);
    }
    return true;
}
