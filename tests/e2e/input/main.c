/* The mouse and keyboard of the end-to-end scenarios under a Wayland
 * compositor that has no input devices: a virtual pointer (the wlroots
 * protocol) and a virtual keyboard, both offered by sway, driven by lines
 * on standard input, one answer line ("ok" or an error) each, sent once the
 * compositor has handled the request:
 *   move X Y        the pointer to layout point (X, Y)
 *   down BUTTON     press a button (1 left, 2 middle, 3 right)
 *   up BUTTON       release it
 *   keydown NAME    press the key of an X keysym name (a, Return, Control_L,
 *                   U732B for a character by its code point)
 *   keyup NAME      release it
 * Both stay one device each for the helper's life: the seat keeps them, so
 * windows see the pointer enter and leave as with a real mouse, and keep
 * the keyboard focus (and an input method its composition) between keys.
 * The layout size comes from the first argument, WIDTHxHEIGHT. */
#include "Keyboard.h"
#include "virtual-keyboard-client.h"
#include "wlr-virtual-pointer-client.h"

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#define BTN_LEFT 0x110
#define BTN_RIGHT 0x111
#define BTN_MIDDLE 0x112

struct Globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* pointers;
    struct zwp_virtual_keyboard_manager_v1* keyboards;
};

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version)
{
    struct Globals* g = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->pointers = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g->keyboards = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener kRegistryListener = {on_global, on_global_remove};

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static uint32_t button_code(int button)
{
    return button == 3 ? BTN_RIGHT : button == 2 ? BTN_MIDDLE : BTN_LEFT;
}

struct Devices {
    struct zwlr_virtual_pointer_v1* pointer;
    struct Keyboard keyboard;
    unsigned width, height;
};

static int pointer_command(struct Devices* d, const char* line)
{
    int x, y, button;
    if (sscanf(line, "move %d %d", &x, &y) == 2 && x >= 0 && y >= 0 && (unsigned)x < d->width &&
        (unsigned)y < d->height)
        zwlr_virtual_pointer_v1_motion_absolute(d->pointer, now_ms(), (uint32_t)x, (uint32_t)y, d->width, d->height);
    else if (sscanf(line, "down %d", &button) == 1)
        zwlr_virtual_pointer_v1_button(d->pointer, now_ms(), button_code(button), WL_POINTER_BUTTON_STATE_PRESSED);
    else if (sscanf(line, "up %d", &button) == 1)
        zwlr_virtual_pointer_v1_button(d->pointer, now_ms(), button_code(button), WL_POINTER_BUTTON_STATE_RELEASED);
    else
        return 0;
    zwlr_virtual_pointer_v1_frame(d->pointer);
    return 1;
}

/* Sends one command; 0 when the line is not one. */
static int send_command(struct Devices* d, const char* line)
{
    char name[64];
    if (sscanf(line, "keydown %63s", name) == 1)
        return keyboard_key(&d->keyboard, name, true);
    if (sscanf(line, "keyup %63s", name) == 1)
        return keyboard_key(&d->keyboard, name, false);
    return pointer_command(d, line);
}

static int serve(struct wl_display* display, struct Devices* d)
{
    char line[128];
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(line, sizeof line, stdin)) {
        if (!send_command(d, line)) {
            printf("error: %s", line);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "tq7_e2e_input: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
    }
    return 0;
}

int main(int argc, char** argv)
{
    struct Devices d;
    if (argc != 2 || sscanf(argv[1], "%ux%u", &d.width, &d.height) != 2 || d.width == 0 || d.height == 0) {
        fprintf(stderr, "usage: tq7_e2e_input WIDTHxHEIGHT < commands\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "tq7_e2e_input: no Wayland display\n");
        return 1;
    }
    struct Globals g = {0};
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &g);
    wl_display_roundtrip(display);
    if (!g.seat || !g.pointers || !g.keyboards) {
        fprintf(stderr, "tq7_e2e_input: the compositor offers no virtual pointer or keyboard\n");
        return 1;
    }
    d.pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.pointers, g.seat);
    if (!keyboard_init(&d.keyboard, zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.keyboards, g.seat))) {
        fprintf(stderr, "tq7_e2e_input: cannot send a keymap\n");
        return 1;
    }
    wl_display_roundtrip(display);
    const int result = serve(display, &d);
    wl_display_disconnect(display);
    return result;
}
