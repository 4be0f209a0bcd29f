// The placement of a clip, its look and its touch. Clip.cpp has its tree and its timeline.

#include "platform/stage/ClipParts.h"
#include "platform/stage/ClipWalk.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <utility>

namespace dudezaru {

// A property without a member in Placement reads the tint amount. `set` picks its target in the
// same way, so the two must agree.
double Clip::get(Prop prop) const {
    const auto member = placementMember(prop);
    return member != nullptr ? placement_.*member : tint_;
}

void Clip::set(Prop prop, double value) {
    const auto member = placementMember(prop);
    // The exchange stores the value and yields the old one for the comparison, so a value that is
    // already there reports no change.
    if (std::exchange(member != nullptr ? placement_.*member : tint_, value) != value) {
        changed();
    }
    // Stands outside the test above, as the vertical scale may differ even when the first factor
    // already held the value: from factors 2 and 1, a scale of 2 must still change the second.
    if (prop == Prop::Scale) {
        set(Prop::ScaleY, value);
    }
}

void Clip::setPosition(Point point) {
    setX(point.x);
    setY(point.y);
}

void Clip::setPlane(const Plane& plane) {
    plane_ = std::make_unique<Plane>(plane);
    changed();
}

bool Clip::onShow() const {
    return visible_ && !retired() && (parent_ == nullptr || parent_->onShow());
}

void Clip::setVisible(bool visible) {
    if (visible != visible_) {
        // Called on both sides of the switch, so that one of the calls finds the clip visible
        // whether it is being shown or hidden.
        changed();
        visible_ = visible;
        changed();
    }
}

void Clip::setTint(Color color, double amount) {
    tintColor_ = color;
    tint_ = amount;
    changed();
}

// Searches the placed children in layer order; the first with a palette gives the colour for its
// present frame, so frame 3 gives entry 2. Unnamed children are searched in turn, but a named
// child without a palette is passed over.
std::optional<Color> Clip::swatchColor() const {
    for (const auto& child : placed_) {
        if (!child) {
            continue;
        }
        if (const auto& palette = child->symbol_->palette; !palette.empty()) {
            return palette[static_cast<std::size_t>(child->frame_ - 1)];
        }
        if (const auto inner = child->name().empty() ? child->swatchColor() : std::nullopt) {
            return inner;
        }
    }
    return std::nullopt;
}

bool Clip::isText() const {
    return field_ != nullptr;
}

Clip::Field& Clip::field() const {
    if (!field_) {
        throw ArtError(symbol_->file + ": " + path() + " is no text field");
    }
    return *field_;
}

const std::string& Clip::text() const {
    return field().words;
}

void Clip::setText(std::string words) {
    // `field()` throws for a clip without a field, so `field_` needs no check below.
    if (words != field().words) {
        field_->words = std::move(words);
        redrawText();
    }
}

void Clip::setInputFilter(std::function<std::string(std::string_view)> filter) {
    field().filter = std::move(filter);
}

void Clip::onSubmit(Handler handler) {
    field().submit = std::move(handler);
}

void Clip::redrawText() {
    // The composition is drawn after the words but not stored in them, so `text()` leaves it out
    // until it is committed.
    content_ = textPicture(field_->words + field_->composition, symbol_->text->style,
                           stage_.art_.typography());
    changed();
}

void Clip::setImage(Image image, const Rect& area) {
    content_ = pictureOf(std::move(image), area);
    changed();
}

void Clip::clearImage() {
    content_.reset();
    changed();
}

Matrix Clip::within(const Matrix& outer) const {
    if (plane_) {
        return stage_.project(outer, *plane_);
    }
    const Placement& at = placement_;
    Matrix own = Matrix::scaling(at.scaleX, at.scaleY);
    const Matrix turn = at.rotation == 0 ? Matrix{} : Matrix::rotation(at.rotation);
    if (at.rotationY == 0) {
        // Scales first, then turns. The position is written in last, so neither of them moves it.
        own = turn * own;
        own.tx = at.x;
        own.ty = at.y;
        return outer * own;
    }
    // Swings the x axis out of the stage before the turn within it. At scale 1 without a turn, 60
    // degrees give the axis (0.5, 0, -0.87): half as wide, with a depth for the projection.
    const Matrix swing = Matrix::rotation(at.rotationY);
    const double across = at.scaleX * swing.a;
    return stage_.project(outer, {.xAxis = {turn.a * across, turn.b * across, -at.scaleX * swing.b},
                                  .yAxis = {turn.c * at.scaleY, turn.d * at.scaleY, 0},
                                  .origin = {at.x, at.y, 0}});
}

Matrix Clip::stageMatrix() const {
    return within(parent_ != nullptr ? parent_->stageMatrix() : Matrix{});
}

Point Clip::toLocal(Point onStage) const {
    return stageMatrix().inverse().map(onStage);
}

Point Clip::toStage(Point local) const {
    return stageMatrix().map(local);
}

Rect Clip::bounds() const {
    return ClipWalk::bounds(*this);
}

void Clip::onPress(Handler handler) {
    handlerFor(Gesture::Press) = std::move(handler);
}
void Clip::onMove(Handler handler) {
    handlerFor(Gesture::Move) = std::move(handler);
}
void Clip::onRelease(Handler handler) {
    handlerFor(Gesture::Release) = std::move(handler);
}
void Clip::onTap(Handler handler) {
    handlerFor(Gesture::Tap) = std::move(handler);
}

void Clip::onSwipe(std::function<void(Direction)> handler) {
    behaviour().swipe = std::move(handler);
}

bool Clip::listens() const {
    // A Behaviour may hold only scripts, or handlers that were removed again, so its presence
    // alone does not answer the question.
    return behaviour_ && (behaviour_->swipe ||
                          std::any_of(behaviour_->touch.begin(), behaviour_->touch.end(),
                                      [](const Handler& handler) { return handler != nullptr; }));
}

Clip::Handler& Clip::handlerFor(Gesture gesture) {
    // The values of Gesture are the places in `touch`, from Press at 0 to Tap at 3, so another
    // gesture needs a longer array.
    return behaviour().touch[static_cast<std::size_t>(gesture)];
}

// Both call a copy, as a handler may replace itself.

void Clip::handle(Gesture gesture) {
    if (behaviour_ && handlerFor(gesture)) {
        Handler(handlerFor(gesture))();
    }
}

bool Clip::handle(Direction swipe) {
    const auto handler = behaviour_ ? behaviour_->swipe : nullptr;
    if (handler) {
        handler(swipe);
    }
    // Asks the copy, so a handler that removed itself still counts as having taken the swipe.
    return handler != nullptr;
}

} // namespace dudezaru
