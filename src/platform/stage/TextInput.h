#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// Typing, which goes to the topmost input field on show. Text is UTF-8.
class TextInput {
public:
    /// The field that takes the typing, or null.
    Clip* field() const;

    void insert(std::string_view text) const;
    void eraseLast() const;
    void submit() const;
    void replaceAll(std::string_view text) const;
    /// Shows what an input method has not yet committed.
    void compose(std::string_view text) const;

    /// Called by the stage for every input field that is made.
    void enrol(Clip& clip);

private:
    std::vector<ClipRef> fields_;
};

} // namespace dudezaru
