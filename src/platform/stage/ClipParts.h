#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// What code has attached to a clip. Most clips have none.
struct Clip::Behaviour {
    std::array<Handler, 4> touch;
    std::function<void(Direction)> swipe;
    std::map<int, Handler> scripts;
    std::map<std::string, std::function<void(Clip&)>, std::less<>> setUps;
};

/// The state of a text field.
struct Clip::Field {
    std::string words;
    /// What an input method has not yet committed.
    std::string composition;
    std::function<std::string(std::string_view)> filter;
    Handler submit;
};

} // namespace dudezaru
