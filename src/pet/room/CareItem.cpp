/*
 * Lets a clip be dragged from its resting point and brings it back, at once or with a slide, while
 * `isDragging` tells the rest of the pet about it.
 */
#include "pet/room/CareItem.h"

namespace dudezaru {

CareItem::CareItem(const GameContext& game, Pet& pet, std::string_view name, Point rest)
    : clip(game.root[name]), game_(game), pet_(pet), rest_(rest) {
    clip.setPosition(rest);
}

bool CareItem::pickUp() {
    // A drag begun during the slide back would have the finger and the tween both moving the clip.
    if (game_.tweens.running(clip) || pet_.mouth.eating() || pet_.asleep()) {
        return false;
    }
    game_.stage.touch.startDrag(clip);
    pet_.doing.isDragging = true;
    return true;
}

void CareItem::putBack() {
    letGo();
    clip.setPosition(rest_);
}

void CareItem::slideBack() {
    letGo();
    game_.tweens.to(clip, {{Prop::X, rest_.x}, {Prop::Y, rest_.y}},
                    {.time = 500ms, .ease = Ease::BackOut});
}

void CareItem::letGo() {
    game_.stage.touch.stopDrag();
    pet_.doing.isDragging = false;
}

} // namespace dudezaru
