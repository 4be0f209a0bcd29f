#pragma once

#include "online/Online.h"
#include "shell/NewPetScreen.h"
#include "shell/TitleScreen.h"
#include "state/GameContext.h"

namespace dudezaru {

/// The root of the app: it starts the game on a platform, owns the features and wires them
/// together.
class MainScene {
public:
    explicit MainScene(Platform& platform);
    ~MainScene();

    const GameContext& context() const { return game_; }

private:
    /// The features that are made when the room opens.
    struct RoomFeatures;

    void openRoom();

    const Texts texts_;
    SaveRecord sho_;
    RunFlags flags_;
    Sounds sounds_;
    const GameContext game_;

    TitleScreen title_{game_};
    Online online_{game_};
    std::optional<NewPetScreen> newPet_;
    std::unique_ptr<RoomFeatures> room_;
};

} // namespace dudezaru
