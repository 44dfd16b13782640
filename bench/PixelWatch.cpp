// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees: a pixel of the screen read back from the X server, and keys typed.
#include "PixelWatch.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

PixelWatch::PixelWatch(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot open the display " + display);
    }
    // The root of the first screen, which is the only screen Xvfb is given here.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

PixelWatch::~PixelWatch() {
    xcb_disconnect(connection_);
}

// A 24-bit screen hands back each pixel as blue, green, red and a spare byte.
bool PixelWatch::Shows(const Pixel& pixel) {
    // A 1x1 Z-pixmap read with every plane, waited for synchronously, and therefore one round trip
    // per call.
    auto* image = xcb_get_image_reply(connection_,
                                      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                                                    static_cast<int16_t>(pixel.x),
                                                    static_cast<int16_t>(pixel.y), 1, 1, ~0u),
                                      nullptr);
    if (!image)
        throw std::runtime_error("the X server gave no image of the screen");
    const uint8_t* data = xcb_get_image_data(image);
    // The length check comes before indexing; colour values above 255 can never match a byte.
    const bool shows = xcb_get_image_data_length(image) >= 3 && data[2] == pixel.red &&
                       data[1] == pixel.green && data[0] == pixel.blue;
    // xcb allocates replies with malloc, so free releases them.
    free(image);
    return shows;
}

std::optional<BenchClock::time_point> PixelWatch::WaitFor(const Pixel& pixel, double timeoutMs,
                                                          Launch* launch, bool shown) {
    // For example, 2.5 ms becomes 2500 microseconds.
    const auto deadline =
        BenchClock::now() + std::chrono::microseconds(static_cast<long>(timeoutMs * 1000));
    while (BenchClock::now() < deadline) {
        // The screen is checked before the launch, so a pixel seen on the last look before the
        // program ends still counts; the returned time is the moment of that look.
        if (Shows(pixel) == shown)
            return BenchClock::now();
        // Running also reaps a program that has ended.
        if (launch && !launch->Running())
            return std::nullopt;
        // The measured program and the X server need the machine's cores more than
        // the watcher; half a millisecond is fine grain against tens of them.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

unsigned PixelWatch::atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
        nullptr);
    // Passing 0 for only_if_exists creates a missing atom; with no reply the result is
    // XCB_ATOM_NONE.
    const unsigned atom = reply ? reply->atom : unsigned{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The first 32-bit value of a window's property, or 0 when it has none.
unsigned PixelWatch::windowProperty(unsigned window, unsigned property, unsigned type) {
    // A length of one 32-bit unit; a missing property or a different type gives an empty value,
    // and then 0.
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1), nullptr);
    unsigned value = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

bool PixelWatch::WaitUntilActive(int pid, double timeoutMs) {
    // Both atoms are looked up once; each pass of the loop then costs up to two round trips.
    const unsigned active = atom("_NET_ACTIVE_WINDOW");
    const unsigned wmPid = atom("_NET_WM_PID");
    const auto deadline =
        BenchClock::now() + std::chrono::microseconds(static_cast<long>(timeoutMs * 1000));
    while (BenchClock::now() < deadline) {
        const unsigned window = windowProperty(root_, active, XCB_ATOM_WINDOW);
        // A window of 0 means no window is active yet, and its pid is not asked for.
        if (window && windowProperty(window, wmPid, XCB_ATOM_CARDINAL) == unsigned(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

BenchClock::time_point PixelWatch::TypeKey(unsigned keysym) {
    // The keyboard map of the server: which keycode carries the keysym.
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    if (!map)
        throw std::runtime_error("the X server gave no keyboard map");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    int keycode = 0;
    // The map is count rows of keysyms_per_keycode each; with 7 per row, i of 15 lies in row 2,
    // giving keycode first + 2, and the first match ends the scan.
    for (int i = 0; i < count * map->keysyms_per_keycode && !keycode; ++i) {
        if (syms[i] == keysym)
            keycode = first + i / map->keysyms_per_keycode;
    }
    free(map);
    if (!keycode)
        throw std::runtime_error("no key carries keysym " + std::to_string(keysym));
    // X keycodes lie within 8 to 255, so uint8_t holds them.
    const auto code = static_cast<uint8_t>(keycode);
    // With XCURRENT_TIME and a delay of 0, the server plays each event at once.
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: the server has taken both events once it answers.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return BenchClock::now();
}

BenchClock::time_point PixelWatch::Click(int x, int y) {
    // Naming root_ makes x and y absolute screen coordinates; the button events then fall at that
    // place.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // The same round trip as in TypeKey, so the press and release have been taken when it returns.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return BenchClock::now();
}

std::optional<std::pair<int, int>> PixelWatch::ActiveOrigin() {
    const unsigned window = windowProperty(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!window)
        return std::nullopt;
    // Maps the window's own (0,0) to root coordinates; the client window sits inside its frame, so
    // this is where its client area begins.
    auto* place = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    if (!place)
        return std::nullopt;
    // Copied out before the reply is freed.
    const std::pair<int, int> origin{place->dst_x, place->dst_y};
    free(place);
    return origin;
}
