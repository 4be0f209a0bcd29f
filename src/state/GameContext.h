#pragma once

#include "data/Texts.h"
#include "platform/Platform.h"
#include "state/RunFlags.h"
#include "state/SaveRecord.h"
#include "state/Sounds.h"

namespace dudezaru {

/// The frames of the root clip.
enum class Screen { Start = 1, NewPet, Room };

/// What nearly every feature works with. All of it outlives the features. A feature that needs
/// another feature takes that one in its constructor as well.
struct GameContext {
    Platform& platform;
    Scheduler& scheduler;
    Tweens& tweens;
    Random& random;
    Stage& stage;
    Clip& root;
    SaveRecord& sho;
    RunFlags& flags;
    const Texts& texts;
    Sounds& sounds;
};

} // namespace dudezaru
