/*
 * Registers the scenes of a first start, from the title to the hatching. Every run gets a new
 * player, so a scene that begins later has the steps before it replayed in its untimed
 * preparation.
 */
#include "drive/FirstStart.h"

#include "bench/Scene.h"

namespace dudezaru::bench {
namespace {

const bool kAdded = addScenes({
    {"title", [](Player&) {}, [](Player& player) { player.wait(8s); }},
    {"title zoom",
     [](Player& player) {
         givePet(player);
         player.wait(5s);
     },
     [](Player& player) {
         tapPlay(player);
         player.wait(780ms);
     }},
    {"story", [](Player& player) { player.wait(5s); },
     [](Player& player) {
         tapPlay(player);
         watchStory(player);
     }},
    {"mayor and eggs",
     [](Player& player) {
         // The story passes untimed here, so the counted frames begin with the mayor already on
         // show.
         tapPlay(player);
         watchStory(player);
     },
     [](Player& player) {
         hearMayor(player);
         player.wait(5s);
     }},
    {"hatching",
     [](Player& player) {
         tapPlay(player);
         watchStory(player);
         hearMayor(player);
         player.wait(2s);
     },
     [](Player& player) {
         player.tap("CullaF");
         player.wait(2s);
     }},
});

} // namespace
} // namespace dudezaru::bench
