#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Window.h"

namespace dudezaru {

/// Turns the mouse, the touch screen, the keys and the sensor into a phone's input.
class DesktopInput {
public:
    DesktopInput(Platform& platform, const Window& window) : platform_(platform), window_(window) {}

    void handle(const SDL_Event& event);
    /// Before each frame: moves the finger, and opens or closes typing.
    void settle();
    bool unsettled() const { return pendingMove_.has_value(); }

private:
    void moveFinger();
    void keyDown(const SDL_KeyboardEvent& key);
    void rock();

    Platform& platform_;
    const Window& window_;
    /// A touch screen reports a move once a frame; a mouse may report a thousand a second.
    std::optional<Point> pendingMove_;
    Millis nextRock_{};
};

} // namespace dudezaru
