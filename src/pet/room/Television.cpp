/*
 * Plays the TV's programme and leads from its end to the games page. Visibility of schermoTV_ is
 * the on or off state, which a tap on accendiTV reverses, while each layout of a room switches the
 * set off.
 */
#include "pet/room/Television.h"

namespace dudezaru {
namespace {

enum class Showing { Off = 1, ProgrammeEnd = 313, Games = 314 };

constexpr double kEnergyToPlay = 20;

} // namespace

Television::Television(const GameContext& game, Speech& speech, Rooms& rooms, ThoughtBubble& bubble)
    : game_(game), speech_(speech), bubble_(bubble), schermoTV_(game.root["schermoTV"]) {
    game.root["accendiTV"].onTap([this] { faccendiTV(); });
    schermoTV_.onFrame(Showing::ProgrammeEnd, [this] {
        // Games is the very next frame, so without this stop the programme would run into it and
        // fire gamesPageOpened with no tap.
        schermoTV_.stop();
        schermoTV_["cmdGames"].onTap([this] { schermoTV_.gotoAndStop(Showing::Games); });
    });
    schermoTV_.onFrame(Showing::Games, [this] { gamesPageOpened(); });
    rooms.laidOut.connect([this](Room) { switchOff(); });
}

void Television::faccendiTV() {
    // Exactly 20 is enough to play.
    if (game_.sho.get(key::energia) < kEnergyToPlay) {
        bubble_.msgNuvoletta(Thought::Tiredness);
        return;
    }
    if (schermoTV_.visible()) {
        switchOff();
    } else {
        speech_.parla(Phrase::Play);
        schermoTV_.show();
        schermoTV_.play();
    }
    game_.root["Hplay"].setVisible(!schermoTV_.visible());
}

void Television::switchOff() {
    schermoTV_.hide();
    // Rewinds as well as hides, so that the next switching on starts the programme from its
    // beginning.
    schermoTV_.gotoAndStop(Showing::Off);
}

} // namespace dudezaru
