#pragma once

#include <memory>

namespace dudezaru {

/// What a tween or a key frame can move. `Scale` stands for both scales; `Tint` is the amount of a
/// clip's tint.
enum class Prop { X, Y, ScaleX, ScaleY, Scale, Rotation, RotationY, Alpha, Tint, Volume };

/// An object with properties that tweens move. Its tweens end when it does.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    virtual double get(Prop prop) const = 0;
    virtual void set(Prop prop, double value) = 0;

    /// Expires when the object is retired or destroyed.
    std::weak_ptr<void> life() const { return life_; }

protected:
    void retire() { life_.reset(); }
    bool retired() const { return !life_; }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

} // namespace dudezaru
