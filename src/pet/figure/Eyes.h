#pragma once

#include "pet/figure/Figure.h"

#include <array>

namespace dudezaru {

enum class EyeFace { Open = 1, Happy, Pain, Dance };
enum class Lid { None = 1, HalfShut = 2, Tired = 3, Annoyed = 5 };

/// Both eyes: their faces, lids and lashes, and where they look.
class Eyes {
public:
    Eyes(const GameContext& game, Figure& figure);

    /// The face of the left eye, which a one-eyed pet keeps.
    EyeFace face() const { return left().frameAs<EyeFace>(); }
    bool open() const { return face() == EyeFace::Open; }
    void show(EyeFace face);
    /// Open eyes with this lid.
    void show(Lid lid);

    /// Only open eyes have lids.
    void setLids(Lid lid);
    void setLeftLid(Lid lid);
    /// Sad brows, whenever the eyes are open.
    void setWorried(bool worried);

    /// Open, and neither blinking nor held shut.
    bool wideOpen() const;
    bool heldShut() const;
    void blink();
    void holdShut();
    void reopen();

    /// Turns the eyes towards a point of the body.
    void lookAt(Point point);
    /// Turns the eyes straight.
    void occhiRotationZero();
    /// Moves the pupils out the way that the eyes are turned, or back.
    void peer(bool out);
    void centreMarks();

    /// Shows one large eye in the middle, or two.
    void setOneEyed(bool oneEyed);

private:
    Clip& left() const { return *eyes_.front(); }
    Clip& right() const { return *eyes_.back(); }
    void enterFace(Clip& eye);
    void turn(Clip& eye, double degrees);
    void showLashes(bool shown);
    void showBrows();
    void moveBlinkLids(Frame frame);

    const GameContext& game_;
    Figure& figure_;
    std::array<Clip*, 2> eyes_;
    bool worried_ = false;
};

} // namespace dudezaru
