/*
 * Builds the parts in the member order of Pet.h: Mood's constructor connects to signals of speech
 * and mouth, which must exist by then.
 */
#include "pet/figure/Pet.h"

namespace dudezaru {

Pet::Pet(const GameContext& game, Pause& pause)
    : figure(game), speech(game, figure), eyes(game, figure), mouth(game, figure, doing, speech),
      tears(game, figure, eyes, pause), mood(game.sho, doing, speech, eyes, mouth, tears),
      arms(game, figure, doing), outfit(game.sho, figure, eyes), sho_(game.sho) {}

} // namespace dudezaru
