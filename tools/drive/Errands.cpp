/*
 * Does a player's errands by taps, drags, waits and `goTo`. Feeding and curing take the same path:
 * look up the stock in the save record, buy if there is none, go to the room, and let `serve`
 * carry the item to the mouth. Buying medicine may first have to earn gems.
 */
#include "drive/Errands.h"

#include "city/Controls.h"
#include "drive/Screens.h"

namespace dudezaru {
namespace {

/// Turns the selector to item `number` and carries it to `mouth`.
void serve(Player& player, const std::string& item, const std::string& selector, int number,
           Point mouth) {
    constexpr int kMostItems = 16;
    // An item already on show needs no tap, and the limit keeps the loop finite.
    for (int turns = 0; turns < kMostItems && !player.clip(item).shows(number); ++turns) {
        tapSoon(player, selector + ".cmdAvanti");
    }
    // Nothing can be picked up while the pet chews.
    player.wait(3100ms);
    player.drag(item, mouth);
}

void earnGems(Player& player, int wanted) {
    for (int days = 0; player.sho().get(key::gemme) < wanted; ++days) {
        // For 3 gems this gives up when `days` reaches 5, after five rounds.
        if (days > wanted + 1) {
            throw NoWay("no gems can be earned without a login");
        }
        // The panel learns of the new day at the next tick of the needs.
        player.skip(24h);
        goTo(player, "earn");
        // Long enough for that tick, which comes every six seconds.
        player.wait(6s);
        goTo(player, "earn");
        tapSoon(player, "barra.shop.get_.cmdVideo");
        player.wait(1s);
        goTo(player, "earn");
    }
}

} // namespace

void tapSoon(Player& player, const std::string& path) {
    player.until(path, 2s);
    player.tap(path);
}

void stayAway(Player& player, Millis span) {
    player.background();
    player.skip(span);
    player.foreground();
}

void shake(Player& player) {
    player.accelerate({2.5, 0, 0});
}

void rock(Player& player, int times) {
    for (int rocks = 0; rocks < times; ++rocks) {
        player.wait(350ms);
        player.accelerate({1.6, 0, 0});
    }
}

void buyFood(Player& player, int food) {
    goTo(player, "market");
    tapSoon(player, "citta." + numbered("scaf", food));
}

// A price of -5 asks `earnGems` for 5 gems. A positive price asks for a negative number, which a
// player without gems already has, so no day is skipped.
void buyMedicine(Player& player, int medicine) {
    // A price in gems is negative.
    earnGems(player, -player.sho().get(key::medicinaPr, medicine));
    goTo(player, "pharmacy");
    tapSoon(player, "citta." + numbered("scaf", medicine));
    tapSoon(player, "citta.dettagliMedicina.cmdCompraMedicina");
}

void feed(Player& player, int food) {
    if (player.sho().get(key::ciboQt, food) <= 0) {
        buyFood(player, food);
    }
    goTo(player, "kitchen");
    serve(player, "cibo", "interfacciaCibo", food, {400, 560});
}

void giveMedicine(Player& player, int medicine) {
    if (player.sho().get(key::medicinaQt, medicine) <= 0) {
        buyMedicine(player, medicine);
    }
    goTo(player, "bathroom");
    serve(player, "medicina", "interfacciaMedicina", medicine, {260, 560});
}

void putToBed(Player& player) {
    if (player.sho().get(key::malato2)) {
        giveMedicine(player, 4);
    }
    goTo(player, "asleep");
    stayAway(player, 1h);
}

} // namespace dudezaru
