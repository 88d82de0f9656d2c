/* A mouse for the end-to-end scenarios under a Wayland compositor that has
 * no input devices: a virtual pointer (the wlroots protocol, which sway
 * offers) driven by lines on standard input, one answer line ("ok" or an
 * error) each, sent once the compositor has handled the request:
 *   move X Y       the pointer to layout point (X, Y)
 *   down BUTTON    press (1 left, 2 middle, 3 right)
 *   up BUTTON      release
 * The pointer stays one device for the helper's life, so the seat keeps its
 * pointer and clients see enter and leave as with a real mouse. The layout
 * size comes from the first argument, WIDTHxHEIGHT. */
#include "virtual-pointer-client.h"

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#define BTN_LEFT 0x110
#define BTN_RIGHT 0x111
#define BTN_MIDDLE 0x112

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static int button_code(int button)
{
    return button == 3 ? BTN_RIGHT : button == 2 ? BTN_MIDDLE : BTN_LEFT;
}

/* Sends one command; 0 when the line is not one. */
static int send_command(struct zwlr_virtual_pointer_v1* pointer, const char* line, unsigned width,
                        unsigned height)
{
    int x, y, button;
    if (sscanf(line, "move %d %d", &x, &y) == 2 && x >= 0 && y >= 0 && (unsigned)x < width &&
        (unsigned)y < height)
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, width, height);
    else if (sscanf(line, "down %d", &button) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), button_code(button), WL_POINTER_BUTTON_STATE_PRESSED);
    else if (sscanf(line, "up %d", &button) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), button_code(button), WL_POINTER_BUTTON_STATE_RELEASED);
    else
        return 0;
    zwlr_virtual_pointer_v1_frame(pointer);
    return 1;
}

int main(int argc, char** argv)
{
    unsigned width, height;
    if (argc != 2 || sscanf(argv[1], "%ux%u", &width, &height) != 2 || width == 0 || height == 0) {
        fprintf(stderr, "usage: tq7_e2e_pointer WIDTHxHEIGHT < commands\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "tq7_e2e_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "tq7_e2e_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    setvbuf(stdout, NULL, _IOLBF, 0);
    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        if (!send_command(pointer, line, width, height)) {
            printf("error: %s", line);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "tq7_e2e_pointer: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
    }
    wl_display_disconnect(display);
    return 0;
}
