/*
 * Prepares a player for a test or measurement by writing a fixed save record and by tapping
 * through the first screens. The steps build on each other: openRoom expects a pet in the record,
 * and openCity expects the room.
 */
#include "drive/Shortcuts.h"

namespace dudezaru {

void givePet(Player& player) {
    // Read once, so that timeNascita and stTime hold the same instant of the player's clock.
    const double now = player.platform().clock->now();
    const std::map<std::string, Value> pet{
        {"nome", "Bibo"},
        {"pmbColore", 1},
        {"pmbColorePupilla", 1},
        {"pmbForma", 1},
        {"pmbMacchiaFronte", 1},
        {"isFemmina", false},
        {"isCiclope", false},
        {"lentigini", false},
        {"isGay", false},
        {"felicita", 55},
        {"fame", 70},
        {"energia", 60},
        {"salute", 100},
        {"igiene", 60},
        {"bagno", 0},
        {"soldi", 120},
        {"gemme", 3},
        {"xp", 50},
        {"level", 1},
        {"timeNascita", now},
        {"stTime", now},
        {"pmbMacchiaOcchioSX", false},
        {"pmbMacchiaOcchioDX", false},
    };
    for (const auto& [name, value] : pet) {
        player.sho().setValue(name, value);
    }
    player.sho().flush();
}

void openRoom(Player& player) {
    player.until("cmdPlay", 10s);
    player.tap("cmdPlay");
    player.until([&] { return player.root().shows(Screen::Room); }, 1s);
    // Until the white flash has faded.
    player.wait(500ms);
}

void openCity(Player& player) {
    player.tap("barra.cmdShop");
    // The shop's button is tapped only after this pause, which gives the menu time to open.
    player.wait(1s);
    player.tap("barra.shop.cmdCity");
}

} // namespace dudezaru
