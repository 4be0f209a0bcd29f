/*
 * Registers four city scenes with `addScenes`: resting on the map, opening pages, browsing the
 * clothes and stepping through the shirts. The preparation leaves a new player in the room, on the
 * map or in the shirt browser. The timed part then taps buttons under `citta` and waits after each
 * tap, so that the frames a tap causes are painted and counted.
 */
#include "bench/Scene.h"
#include "data/Catalogue.h"

namespace dudezaru::bench {
namespace {

void toRoom(Player& player) {
    givePet(player);
    openRoom(player);
}

void toMap(Player& player) {
    toRoom(player);
    openCity(player);
}

void tapAndLook(Player& player, const std::string& button, Millis time) {
    player.tap("citta." + button);
    player.wait(time);
}

/// The worst frame is the slowest first opening of a page.
void openPages(Player& player) {
    // The city is opened within the timed part, as this scene is prepared only as far as the room.
    openCity(player);
    player.wait(1500ms);
    for (const char* button :
         {"gotoMarket", "cmdBackToCity", "gotoFarmacia", "scaf01", "barraCitta.cmdEsci",
          "gotoEmporio", "cmdGotoNegozio", "cmdGotoOcchiali"}) {
        tapAndLook(player, button, 1500ms);
    }
}

void browseCatalogue(Player& player) {
    struct Browser {
        // Completes `cmdGoto`, while `next` completes `cmdAvanti`; the two can differ, as in
        // `cmdGotoOcchiali` and `cmdAvantiOcch`.
        std::string button;
        std::string next;
        const ItemList& list;
    };
    tapAndLook(player, "gotoEmporio", 1s);
    tapAndLook(player, "cmdGotoNegozio", 1s);
    for (const Browser& browser : {Browser{"Occhiali", "Occh", kGlassesList},
                                   {"Baffi", "Baffi", kMoustacheList},
                                   {"Cappelli", "Cappello", kHatList},
                                   {"Maglie", "Maglie", kShirtList},
                                   {"Giacche", "Giacche", kJacketList},
                                   {"Accessori", "Accessori", kAccessoryList}}) {
        tapAndLook(player, "cmdGoto" + browser.button, 200ms);
        // The browser opens on the first model on sale.
        for (int model = kFirstModel; model < browser.list.items; ++model) {
            // With a first model of 1 and 5 items this taps 4 times, which ends on the last model.
            tapAndLook(player, "cmdAvanti" + browser.next, 200ms);
        }
        tapAndLook(player, "barraCitta.cmdEsci", 200ms);
    }
}

void toShirts(Player& player) {
    toMap(player);
    for (const char* button : {"gotoEmporio", "cmdGotoNegozio", "cmdGotoMaglie"}) {
        tapAndLook(player, button, 2s);
    }
}

/// Only steps, in the browser with the most models, each worn on the body and on both arms.
void stepThroughShirts(Player& player) {
    // The same number of steps forth and back, so 64 taps with 12.8 seconds of waiting.
    constexpr int kSteps = 32;
    for (const char* arrow : {"cmdAvantiMaglie", "cmdIndietroMaglie"}) {
        for (int step = 0; step < kSteps; ++step) {
            tapAndLook(player, arrow, 200ms);
        }
    }
}

const bool kAdded = addScenes({
    {"city map", toMap, [](Player& player) { player.wait(11s); }},
    {"city pages", toRoom, openPages},
    {"city catalogue", toMap, browseCatalogue},
    {"city shirts", toShirts, stepThroughShirts},
});

} // namespace
} // namespace dudezaru::bench
