/*
 * Translates SDL events into touches, typing, key presses and accelerometer readings for the
 * platform. Mouse moves are held back in pendingMove_ until settle runs before a frame, or until
 * the button is released. Keys go to an open text field first, and otherwise may stand for a shake
 * or a rock of the device.
 */
#include "platform/desktop/DesktopInput.h"

#include <algorithm>

namespace dudezaru {
namespace {

// In multiples of standard gravity, the scale to which real sensor readings are brought below.
constexpr Acceleration kShake{.x = 2.6, .y = 1};
constexpr Acceleration kRock{.x = 1.6, .y = 1};
/// No cradle swings faster.
constexpr Millis kRockInterval = 320ms;

} // namespace

void DesktopInput::handle(const SDL_Event& event) {
    Stage& stage = platform_.stage;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (const Point point = window_.toStage(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && stage.view().grown(1).contains(point)) {
            // A move left over from before must not be applied to the new touch.
            pendingMove_.reset();
            stage.touch.press(point);
        }
        break;
    case SDL_MOUSEMOTION:
        if (stage.touch.down()) {
            // Replaces the position before it, so ten motions between two frames become one move.
            pendingMove_ = window_.toStage(event.motion.x, event.motion.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The held-back move goes first, so that the touch ends where the pointer last was.
            moveFinger();
            stage.touch.release();
        }
        break;
    case SDL_KEYDOWN:
        keyDown(event.key);
        break;
    case SDL_TEXTINPUT:
        stage.typing.insert(event.text.text);
        break;
    case SDL_TEXTEDITING:
        stage.typing.compose(event.edit.text);
        break;
    case SDL_SENSORUPDATE:
        // SDL reports metres per second squared, so a reading of 9.80665 becomes 1.
        platform_.accelerometer({event.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                 event.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                 event.sensor.data[2] / SDL_STANDARD_GRAVITY});
        break;
    default:
        break;
    }
}

void DesktopInput::settle() {
    moveFinger();
    const Clip* field = platform_.stage.typing.field();
    if (field != nullptr && SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_Rect place = window_.toWindow(field->bounds());
        // Set before typing starts, so that an input method can place its window by the field.
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    } else if (field == nullptr && SDL_IsTextInputActive() == SDL_TRUE) {
        SDL_StopTextInput();
    }
}

void DesktopInput::moveFinger() {
    if (const auto point = std::exchange(pendingMove_, std::nullopt)) {
        platform_.stage.touch.move(*point);
    }
}

void DesktopInput::keyDown(const SDL_KeyboardEvent& key) {
    Stage& stage = platform_.stage;
    const SDL_Keycode code = key.keysym.sym;
    const bool back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
    // Letters reach the field as SDL_TEXTINPUT, so their key events end here and cannot set off a
    // shake. The Back keys pass through even while a field is open.
    if (!back && stage.typing.field() != nullptr) {
        if (code == SDLK_BACKSPACE) {
            stage.typing.eraseLast();
        } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
            stage.typing.submit();
        }
        return;
    }
    // Modifiers and their chords are meant for the desktop, as in Alt+Tab.
    const bool modifier = code >= SDLK_LCTRL && code <= SDLK_RGUI;
    // A held key counts once here, while a held Backspace above goes on erasing.
    if (key.repeat != 0 || modifier || (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return;
    }
    // On a keyboard without Latin letters, S and R are where they are on most others.
    const SDL_Scancode place = code > SDLK_z ? key.keysym.scancode : SDL_SCANCODE_UNKNOWN;
    // On a Russian layout the S key gives U+044B, which is above z, so its position counts. Among
    // Latin layouts the letter decides, wherever it lies.
    if (code == SDLK_s || place == SDL_SCANCODE_S) {
        platform_.accelerometer(kShake);
    } else if (code == SDLK_r || place == SDL_SCANCODE_R) {
        rock();
    } else {
        stage.keyPressed(back ? KeyPress::Back : KeyPress::Other);
    }
}

/// Quick presses are spaced out, so that each of them counts.
void DesktopInput::rock() {
    const Millis now = platform_.scheduler.now();
    // Presses at 1000 and 1100 ms rock at 1000 and 1320, and the next may come at 1640.
    const Millis due = std::max(now, nextRock_);
    nextRock_ = due + kRockInterval;
    platform_.scheduler.after(due - now, [this] { platform_.accelerometer(kRock); });
}

} // namespace dudezaru
