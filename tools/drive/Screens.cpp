/*
 * Describes the game as one table of screens, each with a test that recognises it, a move that
 * enters it from another row and mostly a move that leaves it. Where the player is gets worked out
 * from those tests after each move and is stored nowhere, so a move may fail or land elsewhere
 * without harm. `goTo` follows the `from` links back from its goal until it meets the screen in
 * front, makes the one move that leads on from there, and looks again. The order of the rows
 * decides which screen counts as in front.
 */
#include "drive/Screens.h"

#include "city/CityPage.h"
#include "drive/Errands.h"
#include "drive/FirstStart.h"
#include "drive/GameMoves.h"
#include "games/lights/LightsRules.h"
#include "pet/room/Medicine.h"
#include "pet/room/Room.h"

#include <algorithm>

namespace dudezaru {
namespace {

using Test = GameScreen::Test;
using Move = GameScreen::Move;
using Page = Launcher::Page;

// How a screen is recognised.

Test seen(std::string path) {
    return [path = std::move(path)](const Player& player) { return player.sees(path); };
}

Test on(std::string path, Frame frame) {
    return [path = std::move(path), frame](const Player& player) {
        // `sees` has to come first, because `clip` throws for a path that does not exist.
        return player.sees(path) && player.clip(path).shows(frame);
    };
}

Test both(Test one, Test other) {
    return [one = std::move(one), other = std::move(other)](const Player& player) {
        return one(player) && other(player);
    };
}

// The flag is in the save record whatever the stage shows, so the pet must be in sight as well.
Test saved(Key<bool> flag) {
    return both(seen("Pomberl"), [flag](const Player& player) { return player.sho().get(flag); });
}

bool ill(const Player& player) {
    return player.sho().get(key::malato) || player.sho().get(key::malato2);
}

bool againstTheGlass(const Player& player) {
    return player.sees("Pomberl") && player.clip("Pomberl").scaleY() > 1;
}

// Moves that many screens share.

/// Until another screen is in front, for `limit` at most.
void awaitChange(Player& player, const GameScreen& from, Millis limit) {
    constexpr Millis kGlance = 100ms;
    // Screens are compared by address, which works because the table is built once. Nothing is
    // waited for if the change has come already, and running out of time is no error: the caller
    // has to look for itself. The wait goes in whole glances, so a limit of 250 ms would take
    // three of them, 300 ms.
    for (; limit > Millis{} && &screenInFront(player) == &from; limit -= kGlance) {
        player.wait(kGlance);
    }
}

// The move for screens that pass by themselves. It returns after 70 seconds at the latest, changed
// or not.
void sitOut(Player& player) {
    awaitChange(player, screenInFront(player), 70s);
}

Move tap(std::string path) {
    return [path = std::move(path)](Player& player) { tapSoon(player, path); };
}

Move swipe(Direction direction) {
    return [direction](Player& player) { player.swipe("sfondo", direction); };
}

Move then(Move first, Move second) {
    return [first = std::move(first), second = std::move(second)](Player& player) {
        first(player);
        second(player);
    };
}

Move type(std::string text) {
    return [text = std::move(text)](Player& player) { player.type(text); };
}

Move medicine(int number) {
    return [number](Player& player) { giveMedicine(player, number); };
}

/// The glasses button, which leads to the monocles for a pet with one eye.
Move eyewear(std::string button, bool oneEye) {
    return [button = std::move(button), oneEye](Player& player) {
        // A pet with the wrong number of eyes gets medicine instead, and this move does not touch
        // the button. `goTo` then finds its way back here and tries again. On the way to
        // "shop-monocles" with `isCiclope` false, for instance, the first try gives medicine 5,
        // and a later one taps the button.
        if (player.sho().get(key::isCiclope) == oneEye) {
            tapSoon(player, button);
        } else {
            giveMedicine(player, oneEye ? 5 : 6);
        }
    };
}

// Moves of single screens.

void beginStory(Player& player) {
    // `NoWay` ends `goTo` at once, where a plain `PlayError` would have it try again.
    if (player.sho().hasPet()) {
        throw NoWay("the pet is born already");
    }
    tapPlay(player);
}

void chooseEgg(Player& player) {
    // The seed decides, so that a run with the same seed takes the same egg: 4 takes
    // `SceltaFemmina`, 5 takes `SceltaMaschio`.
    tapSoon(player, player.device().options().seed % 2 == 0 ? "SceltaFemmina" : "SceltaMaschio");
    player.until([&] { return player.sees("popUpNome"); }, 20s);
}

void askToSignIn(Player& player) {
    // Without the popup this does nothing. `goTo` counts that as a move in vain and asks again.
    if (player.sees("popUpNoFacebook")) {
        tapSoon(player, "popUpNoFacebook.cmdFacebookConn");
    }
}

void showHints(Player& player) {
    // The menu is entered from the living room, so from the kitchen this goes home first. The
    // `goTo` that made this move then still has to swipe back to the kitchen with the hints on
    // show.
    goTo(player, "menu");
    tapSoon(player, "barra.shop.cmdTutorial");
    player.wait(600ms);
}

void greet(Player& player) {
    player.restart();
    goTo(player, kHome);
    player.wait(5s);
    // Tested only after the five seconds, as the jump comes some time after the start. `NoWay`
    // keeps `goTo` from starting the app again up to eight times for a pet that will not jump.
    if (!againstTheGlass(player)) {
        throw NoWay("the pet is not glad enough to jump");
    }
}

void fallIll(Player& player) {
    // Four days away come first; the illness itself may then take up to 15 more minutes of play to
    // show.
    stayAway(player, 4 * 24h);
    player.until([&] { return ill(player); }, 15min);
}

void awaitToiletQuestion(Player& player) {
    // At 80 or more the question is due without any absence, so the hours away are spent only
    // below that.
    if (player.sho().get(key::bagno) < 80) {
        stayAway(player, 11h);
    }
    player.until([&] { return player.sees("nuvoletta.nuvoletta.cmdSi"); }, 5min);
}

void wake(Player& player) {
    // `spotOn` gives no place when the lamp cannot be touched; the pet is then shaken awake.
    if (player.spotOn("lampada")) {
        player.tap("lampada");
    } else {
        shake(player);
    }
}

void switchTvOn(Player& player) {
    // With 20 energy the pet is put to bed and the television stays off; with 21 the button is
    // tapped. After the bed, `goTo` has to come round to this move again.
    if (player.sho().get(key::energia) < 21) {
        putToBed(player);
    } else {
        tapSoon(player, "accendiTV");
    }
}

void openGamesPage(Player& player) {
    player.until("schermoTV.cmdGames", 10s);
    player.tap("schermoTV.cmdGames");
}

void solveArcadeLevel(Player& player) {
    solveLights(player, 5, 50ms);
}

/// Rocking the pet to sleep earns the most experience.
void earnLevel(Player& player) {
    const int level = player.sho().get(key::level);
    // Each round shakes the pet awake, so that it can be rocked to sleep once more. The level is
    // read anew before each of the 30 rounds at most, and the first change ends the loop. Ending
    // without a new level is no error here: `goTo` sees that no popup came.
    for (int naps = 0; naps < 30 && player.sho().get(key::level) == level; ++naps) {
        shake(player);
        player.wait(2s);
        rock(player, 8);
    }
}

// Columns are name, `from`, test, enter, leave, settling time and login. Later rows cover earlier
// ones: on the market both "city" and "market" pass their tests, and "market" wins because it
// stands further down, so a more specific screen must follow the general one. Home has an empty
// `from`, which ends every chain, and its enter is never called. It still needs a leave: without
// one it would count as a look, and `baseOf` would search for a screen with an empty name and
// throw.
std::vector<GameScreen> table() {
    const Move left = swipe(Direction::Left);
    const Move right = swipe(Direction::Right);
    const Move back = tap("citta.barraCitta.cmdEsci");
    const Move unworn = tap("guardaroba.cmdIndietro");
    const Move nextGame = tap("schermoTV.launcher.cmdGiocoAva");
    const Move play = tap("schermoTV.launcher.cmdPlay");
    const Move lightsMenu = tap("lightsgame.cmdmenu");
    const Move sheetOk = tap("socialSheet.card.cmdOk");
    const auto page = [](Page frame) { return on("schermoTV.launcher", frame); };
    // Hints are a look of the room behind them, so each row also asks which room that is.
    const auto hints = [](Room room) { return both(seen("_tutorial"), on("sfondo", room)); };
    const auto starting = [](const Player& player) { return player.root().shows(Screen::Start); };

    // clang-format off
    return {
        {"start", kHome, starting, &Player::restart, tapPlay, 6s},
        {"start-signed-out", "start", seen("popUpNoFacebook"), [](Player& player) { player.wait(1s); }, {}, 6s, LoginAnswer::Cancel},
        {"eggs", "mayor", seen("SceltaMaschio"), hearMayor, chooseEgg, 3s},
        {"mayor", "story-4", seen("sindacoLevel"), watchStory, hearMayor, 3s},
        {"story-1", "start", seen("_storia"), beginStory, sitOut, 8s},
        {"story-2", "story-1", on("_storia", 2), sitOut, sitOut, 2s},
        {"story-3", "story-2", on("_storia", 3), sitOut, sitOut, 6s},
        {"story-4", "story-3", on("_storia", 4), sitOut, watchStory, 2s},

        {kHome, "", on("sfondo", Room::Living), {}, sitOut, 700ms},
        {"kitchen", kHome, on("sfondo", Room::Kitchen), left, right},
        {"bathroom", "kitchen", on("sfondo", Room::Bathroom), left, right},
        {"games-room", kHome, on("sfondo", Room::Games), right, left},
        {"bedroom", "games-room", on("sfondo", Room::Bedroom), right, left},
        {"toilet", "toilet-question", on("sfondo", Room::Toilet), tap("nuvoletta.nuvoletta.cmdSi"), sitOut, 900ms},

        {"greeting", kHome, againstTheGlass, greet},
        {"ill", kHome, both(seen("Pomberl"), ill), fallIll},
        {"toilet-question", kHome, seen("nuvoletta.nuvoletta.cmdSi"), awaitToiletQuestion},
        {"hints-living-room", kHome, hints(Room::Living), showHints},
        {"hints-kitchen", "kitchen", hints(Room::Kitchen), showHints},
        {"hints-bathroom", "bathroom", hints(Room::Bathroom), showHints},
        {"hints-bedroom", "bedroom", hints(Room::Bedroom), showHints},
        {"hints-games-room", "games-room", hints(Room::Games), showHints},

        {"television", "games-room", seen("schermoTV"), switchTvOn, left, 4s},
        {"launcher-mole", "television", page(Page::Mole), openGamesPage, left},
        {"launcher-lights", "launcher-mole", page(Page::Lights), nextGame, left},
        {"launcher-flying", "launcher-lights", page(Page::Flying), nextGame, left},
        {"launcher-car", "launcher-flying", page(Page::Car), nextGame, left},
        {"asleep", "bedroom", saved(key::dormendo), tap("lampada"), wake, 4s},

        {"wardrobe", "bedroom", seen("guardaroba"), tap("Hguardaroba"), tap("guardaroba.cmdChiudiGuardaroba")},
        {"wardrobe-glasses", "wardrobe", on("guardaroba", 2), eyewear("guardaroba.cmdGotoOcchiali", false), unworn},
        {"wardrobe-moustaches", "wardrobe", on("guardaroba", 3), tap("guardaroba.cmdGotoBaffi"), unworn},
        {"wardrobe-hats", "wardrobe", on("guardaroba", 4), tap("guardaroba.cmdGotoCappelli"), unworn},
        {"wardrobe-monocles", "wardrobe", on("guardaroba", 5), eyewear("guardaroba.cmdGotoOcchiali", true), tap("guardaroba.cmdIndietromono")},
        {"wardrobe-shirts", "wardrobe", on("guardaroba", 6), tap("guardaroba.cmdGotoMaglie"), unworn},
        {"wardrobe-jackets", "wardrobe", on("guardaroba", 7), tap("guardaroba.cmdGotoGiacche"), unworn},
        {"wardrobe-accessories", "wardrobe", on("guardaroba", 8), tap("guardaroba.cmdGotoAccessori"), unworn},

        {"photo", "menu", seen("corniceFoto"), tap("barra.shop.cmdPhoto"), tap("corniceFoto.cmdAnnulla")},
        {"photo-full-screen", "photo", seen("corniceFoto.cmdPiccolo"), tap("corniceFoto.cmdGrande"), tap("corniceFoto.cmdPiccolo")},
        {"selfie", "menu", seen("barraZelfie"), tap("barra.shop.cmdSelfie"), tap("barraZelfie.cmdCloseZelfie")},
        {"menu", kHome, seen("barra.shop"), tap("barra.cmdShop"), tap("barra.cmdShop")},
        {"earn", "menu", seen("barra.shop.get_"), tap("barra.shop.cmdGuadagna"), tap("barra.shop.get_.exitGet")},

        {"look-colour", "bathroom", on("popMedicina", Look::Colour), medicine(7), tap("popMedicina.cmdOk")},
        {"look-pupils", "bathroom", on("popMedicina", Look::Pupils), medicine(8), tap("popMedicina.cmdOk")},
        {"look-shape", "bathroom", on("popMedicina", Look::Shape), medicine(9), tap("popMedicina.cmdOk")},

        {"city", "menu", seen("citta"), tap("barra.shop.cmdCity"), back},
        {"market", "city", on("citta", CityPage::Market), tap("citta.gotoMarket"), back},
        {"pharmacy", "city", on("citta", CityPage::Pharmacy), tap("citta.gotoFarmacia"), back},
        {"pharmacy-details", "pharmacy", seen("citta.dettagliMedicina"), tap("citta.scaf03"), tap("citta.dettagliMedicina.cmdChiudiDesc")},
        {"store", "city", on("citta", CityPage::Lobby), tap("citta.gotoEmporio"), back},
        {"shop", "store", on("citta", CityPage::ClothesMenu), tap("citta.cmdGotoNegozio"), back},
        {"shop-glasses", "shop", on("citta", CityPage::Glasses), eyewear("citta.cmdGotoOcchiali", false), back},
        {"shop-moustaches", "shop", on("citta", CityPage::Moustaches), tap("citta.cmdGotoBaffi"), back},
        {"shop-hats", "shop", on("citta", CityPage::Hats), tap("citta.cmdGotoCappelli"), back},
        {"shop-monocles", "shop", on("citta", CityPage::Monocles), eyewear("citta.cmdGotoOcchiali", true), back},
        {"shop-shirts", "shop", on("citta", CityPage::Shirts), tap("citta.cmdGotoMaglie"), back},
        {"shop-jackets", "shop", on("citta", CityPage::Jackets), tap("citta.cmdGotoGiacche"), back},
        {"shop-accessories", "shop", on("citta", CityPage::Accessories), tap("citta.cmdGotoAccessori"), back},

        {"mole", "launcher-mole", seen("talpagame"), play, tap("talpagame.cmdExit")},
        {"mole-countdown", "mole", on("talpagame", 2), tap("talpagame.cmdNewGame"), sitOut},
        {"mole-match", "mole-countdown", on("talpagame", 3), sitOut, sitOut, 6s},
        {"mole-result", "mole-match", on("talpagame", 4), whackMoles, tap("talpagame.cmdBackMenu")},
        {"mole-records", "mole", on("talpagame", 5), tap("talpagame.cmdHS"), tap("talpagame.cmdBackMenu")},

        {"lights", "launcher-lights", seen("lightsgame"), play, tap("lightsgame.cmdExit")},
        {"lights-arcade-panel", "lights", seen("lightsgame.princ.arcade"), tap("lightsgame.menuarcade")},
        {"lights-free-panel", "lights", seen("lightsgame.princ.lv1"), tap("lightsgame.menufree")},
        {"lights-instructions", "lights", seen("lightsgame.istruzioni"), tap("lightsgame.cmdistruzioni"), tap("lightsgame.istruzioni.cmdclose")},
        {"lights-4x4", "lights-free-panel", on("lightsgame", LightsState::Free4), tap("lightsgame.princ.lv1"), lightsMenu},
        {"lights-5x5", "lights-free-panel", on("lightsgame", LightsState::Free5), tap("lightsgame.princ.lv2"), lightsMenu},
        {"lights-6x6", "lights-free-panel", on("lightsgame", LightsState::Free6), tap("lightsgame.princ.lv3"), lightsMenu},
        {"lights-arcade", "lights-arcade-panel", on("lightsgame", LightsState::Arcade), tap("lightsgame.princ.arcade.cmdArcade"), lightsMenu},
        {"lights-solved", "lights-arcade", seen("lightsgame.completato"), solveArcadeLevel, tap("lightsgame.completato.cmdarccontinua")},

        {"car", "launcher-car", seen("cargame"), play, tap("cargame.cmdCarExit")},
        {"car-race", "car", on("cargame", 2), tap("cargame.cmdCarNewGame"), sitOut, 2s},

        {"flying", "launcher-flying", seen("buzzlygame"), play, tap("buzzlygame.cmdBuzzlyExit")},
        {"flying-flight", "flying", on("buzzlygame.cmdPause", 1), tap("buzzlygame.cmdBuzzlyStart"), sitOut, 300ms},
        {"flying-paused", "flying-flight", on("buzzlygame.cmdPause", 2), tap("buzzlygame.cmdPause"), tap("buzzlygame.cmdPause")},
        {"flying-over", "flying-flight", seen("buzzlygame.cmdBuzzlyMenu"), sitOut, tap("buzzlygame.cmdBuzzlyMenu"), 2s},

        {"selfie-preview", "selfie", seen("fotoScattata"), tap("barraZelfie.cmdScatta"), tap("fotoScattata.cmdScarta")},
        {"naming", "eggs", seen("popUpNome"), chooseEgg, then(type("Bibo"), tap("popUpNome.cmdSi")), 2500ms},
        {"level-up", kHome, seen("popUpLevel"), earnLevel, tap("popUpLevel.cmdClose"), 3s},

        {"sign-in", "start", on("socialSheet.card", 1), askToSignIn, then(type("Ada"), sheetOk), 6s, LoginAnswer::Local},
        {"friends", kHome, on("socialSheet.card", 2), tap("telefono"), then(type("Bea"), sheetOk), 1s, LoginAnswer::Local},
        {"share", "photo", on("socialSheet.card", 3), tap("corniceFoto.cmdRoll"), sheetOk, 1s, LoginAnswer::Local},
    };
    // clang-format on
    // The analyzer does not end the elements of an initializer list, so the functions that the
    // rows above copy from it look leaked.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
}

/// The screen itself, or the one that it is a look of.
const GameScreen& baseOf(const GameScreen& screen) {
    // One step is enough, because each row without a `leave` is entered from a row that has one. A
    // new look must keep to that.
    return screen.leave ? screen : screenNamed(screen.from);
}

bool isAt(const Player& player, const GameScreen& screen, const GameScreen& front) {
    // The test alone will not do: an ill pet may still be visible behind the open menu, but then
    // the menu is in front and the player is not at "ill".
    return &baseOf(screen) == &front && screen.shows(player);
}

/// The next screen on the way to `goal`, or null if the player is off that way.
const GameScreen* nextToward(const Player& player, const GameScreen& goal,
                             const GameScreen& front) {
    // Searches from the goal backwards, so the move found is the one nearest to the goal. For
    // "market" with the living room in front, it tries "city", then "menu", then the living room,
    // which matches, and returns "menu", the row to enter next.
    for (const GameScreen* next = &goal; !next->from.empty(); next = &screenNamed(next->from)) {
        if (isAt(player, screenNamed(next->from), front)) {
            return next;
        }
    }
    return nullptr;
}

} // namespace

std::span<const GameScreen> gameScreens() {
    // Built at the first call and never changed, so references and pointers to rows stay valid and
    // can be compared as identities.
    static const std::vector<GameScreen> kScreens = table();
    return kScreens;
}

const GameScreen& screenNamed(std::string_view name) {
    const auto screens = gameScreens();
    const auto found = std::ranges::find(screens, name, &GameScreen::name);
    if (found == screens.end()) {
        throw PlayError("there is no screen " + std::string(name));
    }
    return *found;
}

const GameScreen& screenInFront(const Player& player) {
    const auto screens = gameScreens();
    // The last match is the front one. Looks are passed over, since they take no touches of their
    // own.
    const auto front = std::find_if(screens.rbegin(), screens.rend(), [&](const GameScreen& each) {
        return each.leave && each.shows(player);
    });
    if (front == screens.rend()) {
        // Not a `PlayError`, so `goTo` does not take it for an obstacle and carry on.
        throw std::runtime_error("the game shows none of its screens");
    }
    return *front;
}

std::vector<const GameScreen*> screensOnShow(const Player& player) {
    const GameScreen& front = screenInFront(player);
    // The front screen always comes first, then its looks in the order of the table.
    std::vector<const GameScreen*> shown{&front};
    for (const GameScreen& look : gameScreens()) {
        if (!look.leave && look.from == front.name && look.shows(player)) {
            shown.push_back(&look);
        }
    }
    return shown;
}

bool behindStart(const GameScreen& screen) {
    // "greeting" counts because its move restarts the app. Other names follow their `from` links:
    // "eggs" goes back by "mayor" and the story to "start", while "kitchen" ends at home and gives
    // false.
    return screen.name == "start" || screen.name == "greeting" ||
           (!screen.from.empty() && behindStart(screenNamed(screen.from)));
}

void goTo(Player& player, std::string_view name) {
    constexpr int kMostMoves = 50;
    constexpr int kMostInVain = 8;
    const GameScreen& goal = screenNamed(name);
    // Decided before any move, as no move changes the login that the device was started with.
    if (goal.login && goal.login != player.device().options().login) {
        throw NoWay("this social network does not lead to " + std::string(name));
    }
    std::string obstacle = "it leads nowhere";
    int inVain = 0;
    for (int moves = 0; moves < kMostMoves && inVain < kMostInVain; ++moves) {
        const GameScreen& front = screenInFront(player);
        if (isAt(player, goal, front)) {
            return;
        }
        // Null means that the player is off the way, and the front screen's `leave` is used
        // instead. That is never empty, because `screenInFront` picks only rows that have one.
        const GameScreen* next = nextToward(player, goal, front);
        try {
            (next != nullptr ? next->enter : front.leave)(player);
        } catch (const NoWay&) {
            // `NoWay` is a `PlayError` too, so it must be caught first, or it would be taken for a
            // passing obstacle.
            throw;
        } catch (const PlayError& fault) {
            // Most often something has popped up, which the next move clears away.
            obstacle = fault.what();
        }
        // Entering a look leaves the same screen in front, so waiting two seconds for a change
        // would be wasted; a single glance is enough.
        awaitChange(player, front, next != nullptr && !next->leave ? 100ms : 2s);
        // Only moves in a row that leave the same screen in front add up; any change of screen
        // starts the count again. The limit on all moves ends a walk that goes round in circles.
        inVain = &screenInFront(player) == &front ? inVain + 1 : 0;
    }
    throw NoWay("no way from " + std::string(screenInFront(player).name) + " to " +
                std::string(name) + ": " + obstacle);
}

} // namespace dudezaru
