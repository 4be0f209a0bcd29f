#pragma once

#include "pet/figure/Attention.h"
#include "pet/figure/IdleLife.h"
#include "pet/figure/Vitals.h"
#include "pet/needs/Absence.h"
#include "pet/needs/Wallet.h"
#include "pet/room/Medicine.h"
#include "pet/room/Motion.h"
#include "pet/room/RoomSwipe.h"
#include "pet/room/ScreenJump.h"
#include "pet/room/Television.h"
#include "pet/room/Toilet.h"
#include "pet/room/Washing.h"

namespace dudezaru {

/// The pet in its home. Made when the room opens, it brings the saved pet to life and lasts for the
/// rest of the run. The public features are those that the city, the games and the online side use.
class Home {
public:
    explicit Home(const GameContext& game);

    /// Something worth keeping in the cloud has happened.
    Signal<> cloudCheckWanted;

    Pause pause;
    Pet pet;
    StatusBar statusBar;
    ThoughtBubble bubble;
    Rooms rooms;
    Tutorial tutorial;
    Television television;
    /// The panels over the room, under which the popups and the cloud banner go.
    Covers covers;

    Progress progress;
    Wallet wallet;
    Needs needs;
    Illness illness;
    Sneeze sneeze;
    NeedsTick needsTick;
    SoundChoice soundChoice;
    Absence absence;

    Feeding feeding;
    Medicine medicine;

private:
    Attention attention_;
    Vitals vitals_;
    Stroking stroking_;
    Dance dance_;
    IdleLife idleLife_;
    ScreenJump jump_;
    RoomSwipe swipe_;
    Washing washing_;
    Toilet toilet_;
    Sleep sleep_;
    Motion motion_;
    /// The status bar's menu, over the popups while it is out.
    Covers::Cover menuCover_;
};

} // namespace dudezaru
