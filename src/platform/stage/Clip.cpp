// The tree of a clip and its timeline. ClipLook.cpp has its placement, its look and its touch.

#include "platform/stage/ClipParts.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudezaru {

// A clip made for a layer needs a parent, whose frame it reads; one without a layer keeps the
// default placement. placed_ gets one slot for each layer, still empty: the children come with
// fill.
Clip::Clip(Stage& stage, Clip* parent, const Layer* layer, std::shared_ptr<const Symbol> symbol)
    : stage_(stage), parent_(parent), layer_(layer), symbol_(std::move(symbol)),
      id_(++stage.clipsMade_), born_(stage.scheduler_.now()), placed_(symbol_->layers.size()) {
    if (layer_ != nullptr) {
        placement_ = layer_->placement;
        visible_ = !layer_->hidden;
        frame_ = symbol_->ownsFrames ? std::clamp(layer_->startFrame, 1, frames()) : parent->frame_;
        keyed_.resize(layer_->keys.size());
        // Everything is set anew, since the fresh entries of keyed_ are 0 and a key whose value is
        // 0 would look unchanged. The loop comes second and so wins where both drive one property.
        applyKeys(parent->frame_, true);
        applyLoop();
    }
    if (const auto& text = symbol_->text) {
        const Typography& typography = stage_.art_.typography();
        field_ = std::make_unique<Field>();
        field_->words = text->wordsIn(typography.language);
        content_ = text->picture(typography);
        if (text->style.input) {
            stage_.typing.enrol(*this);
        }
    }
    if (symbol_->plays || (layer_ != nullptr && layer_->plays)) {
        play();
    }
}

Clip::~Clip() = default;

const std::string& Clip::name() const {
    return layer_ != nullptr ? layer_->name : addedName_;
}

std::string Clip::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : "";
    // Nameless clips leave no trace in the path, not even a dot.
    return above.empty() || name().empty() ? above + name() : above + '.' + name();
}

Clip* Clip::parent() const {
    Clip* above = parent_;
    // Skips nameless groups, so scripts see the nearest named clip. The topmost clip is returned
    // even if it has no name.
    while (above != nullptr && above->name().empty() && above->parent_ != nullptr) {
        above = above->parent_;
    }
    return above;
}

Clip* Clip::child(std::string_view childName) {
    for (const auto* children : {&placed_, &added_}) {
        for (const auto& child : *children) {
            if (!child) {
                continue;
            }
            // A nameless child is looked through, as if its children were this clip's own. The
            // first match wins, with placed clips before added ones.
            if (child->name().empty()) {
                if (Clip* inner = child->child(childName)) {
                    return inner;
                }
            } else if (child->name() == childName) {
                return child.get();
            }
        }
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) {
    const auto dot = path.find('.');
    Clip* first = child(path.substr(0, dot));
    return first == nullptr || dot == std::string_view::npos ? first
                                                             : first->find(path.substr(dot + 1));
}

// Follows the same path as find, but throws at the first missing step instead of returning null.
Clip& Clip::operator[](std::string_view path) {
    const auto dot = path.find('.');
    const std::string childName(path.substr(0, dot));
    Clip* first = child(childName);
    if (first == nullptr) {
        const std::string own = this->path();
        throw ArtError(symbol_->file + ": no clip " + (own.empty() ? "" : own + '.') + childName +
                       " on frame " + std::to_string(frame_));
    }
    return dot == std::string_view::npos ? *first : (*first)[path.substr(dot + 1)];
}

void Clip::whenMade(const std::string& childName, std::function<void(Clip&)> setUp) {
    behaviour().setUps[childName] = std::move(setUp);
    // A clip that is already there is set up at once; later ones are set up by enter when the
    // timeline makes them.
    if (Clip* present = child(childName)) {
        this->setUp(*present);
    }
}

void Clip::setUp(Clip& made) {
    if (!behaviour_) {
        return;
    }
    if (const auto found = behaviour_->setUps.find(made.name());
        found != behaviour_->setUps.end()) {
        // A copy, as the script may replace itself.
        std::function(found->second)(made);
    }
}

Clip& Clip::add(std::string_view file, std::string childName) {
    Clip& added = *added_.emplace_back(stage_.make(file, this));
    added.addedName_ = std::move(childName);
    changed();
    return added;
}

// Works only for clips that came from add. One placed by the timeline is not among the added
// siblings, and nothing happens.
void Clip::remove() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->added_;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& clip) { return clip.get() == this; });
    if (place != siblings.end()) {
        // drop hands this clip to the stage, so it is still alive when its empty slot is erased.
        parent_->drop(std::move(*place));
        siblings.erase(place);
    }
}

void Clip::removeAdded() {
    // The list is emptied before the first drop, so the loop runs over its own copy.
    for (auto& added : std::exchange(added_, {})) {
        drop(std::move(added));
    }
}

void Clip::drop(std::unique_ptr<Clip> gone) {
    gone->changed();
    gone->retireAll();
    // The stage keeps the clip instead of destroying it here, so a handler that removes its own
    // clip can still finish.
    stage_.dropped_.push_back(std::move(gone));
}

void Clip::retireAll() {
    retire();
    for (const auto* children : {&placed_, &added_}) {
        for (const auto& child : *children) {
            if (child) {
                child->retireAll();
            }
        }
    }
}

void Clip::changed() {
    if (onShow()) {
        ++stage_.revision_;
    }
}

int Clip::frames() const {
    return symbol_->length;
}

void Clip::gotoAndStop(Frame frame) {
    // Stopping comes first, so that a script on the target frame can call play and have the last
    // word.
    stop();
    enter(frame.number);
}

void Clip::gotoAndPlay(Frame frame) {
    play();
    enter(frame.number);
}

void Clip::play() {
    // A clip with one frame never plays, and one that is playing is not handed to the stage twice.
    if (!playing_ && frames() > 1) {
        playing_ = true;
        stage_.startPlaying(*this);
    }
}

void Clip::stop() {
    playing_ = false;
}

void Clip::onFrame(Frame frame, Handler script) {
    // A frame holds one script, and a new one replaces it, also through stopAt. It runs when the
    // frame is next entered, not now.
    behaviour().scripts[frame.number] = std::move(script);
}

void Clip::stopAt(Frame frame) {
    onFrame(frame, [this] { stop(); });
}

void Clip::after(Millis wait, Handler step) {
    // The step is dropped if the clip's life has ended by the time the wait is over.
    stage_.scheduler_.after(wait, [life = life(), step = std::move(step)] {
        if (!life.expired()) {
            step();
        }
    });
}

void Clip::advance() {
    enter(frame_ == frames() ? 1 : frame_ + 1);
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, frames());
    // Going to the current frame changes nothing and does not run its script again.
    if (frame == frame_ || retired()) {
        return;
    }
    // Only a move to the very next frame is a step: 4 to 5 is one, while 4 to 9, 5 to 4 and the
    // wrap from the last frame to 1 are jumps.
    const bool jumped = std::exchange(frame_, frame) != frame - 1;
    if (!symbol_->palette.empty()) {
        changed();
    }
    // New clips are collected first and set up once fill is done, so a set-up sees the whole frame
    // and cannot disturb the loop over the layers.
    std::vector<Clip*> made;
    fill(made, jumped ? 0 : frame - 1);

    for (Clip* child : made) {
        // An earlier set-up may have removed this clip; the pointer still holds because drop
        // passes it to the stage.
        if (!child->retired() && !child->name().empty()) {
            child->parent()->setUp(*child);
        }
    }
    // A set-up may have sent the clip to another frame, whose script has then run already.
    if (behaviour_ && frame_ == frame && !retired()) {
        const auto script = behaviour_->scripts.find(frame);
        if (script != behaviour_->scripts.end() && script->second) {
            Handler(script->second)();
        }
    }
}

// Brings the children in line with frame_. steppedFrom is the frame before a single step, or 0
// after a jump and for a new clip, when nothing may be taken as unchanged.
void Clip::fill(std::vector<Clip*>& made, int steppedFrom) {
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const Layer& layer = symbol_->layers[index];
        std::unique_ptr<Clip>& child = placed_[index];
        const bool present = layer.frames.has(frame_);
        if (layer.picture) {
            // A picture has no clip, so only its coming or going is reported.
            if (steppedFrom == 0 || present != layer.frames.has(steppedFrom)) {
                changed();
            }
        } else if (!present) {
            if (child) {
                // The clip is given up with its state; when the layer returns, a new one is made.
                drop(std::move(child));
            }
        } else if (!child) {
            child = std::make_unique<Clip>(stage_, this, &layer,
                                           layer.symbol ? layer.symbol
                                                        : stage_.art_.symbol(layer.source));
            child->fill(made, 0);
            child->changed();
            // Inner clips are listed before this one. If its set-up then calls whenMade for them,
            // they are present and get set up at once.
            made.push_back(child.get());
        } else {
            // After a jump the keys overrule what code has set; after a step only values that
            // differ from the last ones do.
            child->applyKeys(frame_, steppedFrom == 0);
            if (!child->symbol_->ownsFrames) {
                child->frame_ = frame_;
                child->fill(made, steppedFrom);
            }
        }
    }
}

bool Clip::pose(double phase, bool carried) {
    // A group without its own frames moves when the clip around it runs; one with frames goes by
    // its own playing_.
    const bool runs = symbol_->ownsFrames ? playing_ : carried;
    bool moving = applyLoop();
    for (const auto* children : {&placed_, &added_}) {
        for (const auto& child : *children) {
            if (!child || !child->visible_) {
                continue;
            }
            if (runs && !child->keyed_.empty()) {
                // A child's keys lie on this clip's timeline: on frame 4 with a phase of 0.5 they
                // are read at 4.5.
                child->applyKeys(frame_ + phase, false);
                moving = true;
            }
            // pose stands on the left so that it runs even when something is already known to
            // move.
            moving = child->pose(phase, runs) || moving;
        }
    }
    return moving;
}

void Clip::applyKeys(double time, bool anew) {
    for (std::size_t index = 0; index < keyed_.size(); ++index) {
        const Track& track = layer_->keys[index];
        const double value = track.at(time);
        // A track that only holds its value leaves the property to the code.
        if (std::exchange(keyed_[index], value) != value || anew) {
            set(track.prop, value);
        }
    }
}

bool Clip::applyLoop() {
    const double length = layer_ != nullptr ? lengthOf(layer_->loop) : 0;
    if (length <= 0) {
        return false;
    }
    // A loop counts from the clip's birth and goes on while the timeline stands still: with a
    // length of 24, 30 frames after birth is time 6.
    const double time = std::fmod((stage_.scheduler_.now() - born_) / kTimelineFrame, length);
    // Only a layer gives a positive length. The analyzer keeps no floating-point values, so it
    // does not see that the length of no layer, 0, has returned above.
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
    for (const Track& track : layer_->loop) {
        set(track.prop, track.at(time));
    }
    return true;
}

void Clip::preload(Frame first, std::optional<Frame> last) {
    stage_.preloadWanted(*this, first.number, last ? last->number : frames());
}

Clip::Behaviour& Clip::behaviour() {
    // Made on first use; setUp and enter therefore test behaviour_ themselves and do not call
    // this.
    if (!behaviour_) {
        behaviour_ = std::make_unique<Behaviour>();
    }
    return *behaviour_;
}

} // namespace dudezaru
