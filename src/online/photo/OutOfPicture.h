#pragma once

#include "platform/stage/Clip.h"

namespace dudezaru {

/// Keeps clips out of a photo: those that are visible are hidden for as long as it lives.
class OutOfPicture {
public:
    OutOfPicture(Clip& parent, std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            if (Clip& clip = parent[path]; clip.visible()) {
                clip.hide();
                hidden_.push_back(&clip);
            }
        }
    }
    OutOfPicture(const OutOfPicture&) = delete;
    OutOfPicture& operator=(const OutOfPicture&) = delete;
    ~OutOfPicture() {
        for (Clip* clip : hidden_) {
            clip->show();
        }
    }

private:
    std::vector<Clip*> hidden_;
};

} // namespace dudezaru
