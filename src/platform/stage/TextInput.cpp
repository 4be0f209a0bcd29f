/*
 * Sends typing to a single field, which field() finds anew for each call by matching the enrolled
 * fields against a walk of the stage. insert() and eraseLast() build the whole new text and hand
 * it to replaceAll(), which filters it, sets it and clears the pending composition. With no field
 * on show, typing has no effect.
 */
#include "platform/stage/TextInput.h"

#include "platform/Unicode.h"
#include "platform/stage/ClipParts.h"
#include "platform/stage/ClipWalk.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace dudezaru {

Clip* TextInput::field() const {
    const auto shown = std::find_if(fields_.begin(), fields_.end(),
                                    [](const ClipRef& clip) { return clip && clip->onShow(); });
    if (shown == fields_.end()) {
        return nullptr;
    }
    Clip* topmost = nullptr;
    ClipWalk::forEachOnShow((*shown)->stage_.root(), [&](Clip& clip) {
        if (std::any_of(shown, fields_.end(),
                        [&](const ClipRef& other) { return other.get() == &clip; })) {
            // A later match overwrites an earlier one, so the last field that the walk visits is
            // the result.
            topmost = &clip;
        }
    });
    return topmost;
}

void TextInput::insert(std::string_view text) const {
    if (const Clip* clip = field()) {
        replaceAll(clip->text() + std::string(text));
    }
}

void TextInput::eraseLast() const {
    if (const Clip* clip = field(); clip != nullptr && !clip->text().empty()) {
        // Decoded first, so that a character of several bytes goes as a whole.
        std::u32string characters = unicode::decode(clip->text());
        characters.pop_back();
        replaceAll(unicode::encode(characters));
    }
}

void TextInput::submit() const {
    if (const Clip* clip = field(); clip != nullptr && clip->field().submit) {
        clip->field().submit();
    }
}

void TextInput::replaceAll(std::string_view text) const {
    if (Clip* clip = field()) {
        const std::string sound = unicode::encode(unicode::decode(text));
        const auto& filter = clip->field().filter;
        clip->setText(filter ? filter(sound) : sound);
        // The text is now committed, so what was pending must not be shown after it.
        compose({});
    }
}

void TextInput::compose(std::string_view text) const {
    if (Clip* clip = field(); clip != nullptr && clip->field().composition != text) {
        clip->field().composition = text;
        clip->redrawText();
    }
}

void TextInput::enrol(Clip& clip) {
    // Drops references whose clips are gone, or the list would grow with every field made.
    std::erase_if(fields_, [](const ClipRef& other) { return !other; });
    fields_.emplace_back(clip);
}

} // namespace dudezaru
