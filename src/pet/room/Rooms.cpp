/*
 * Lays out whichever room the background shows: enter() changes the background, and
 * gestisciAmbientazione() then sets the furniture, the pet and the bubble for it. When both are
 * placed, laidOut tells the features, and a moment later the neighbouring rooms are drawn ahead.
 * Most positions are absolute, so a repeated layout does no harm. The turn to the kitchen table is
 * the exception: it is a relative shift, and spostato_ remembers whether it is in force.
 */
#include "pet/room/Rooms.h"

namespace dudezaru {
namespace {

// A clip of the root that is visible in exactly one room. The lamp stands in two rooms, so
// placeProps() handles it apart from this table.
struct Furniture {
    std::string_view name;
    Room room;
};

constexpr auto kFurniture = std::to_array<Furniture>({
    {"telefono", Room::Living},
    {"cmdRadio", Room::Living},
    {"tavolo", Room::Kitchen},
    {"lavandino", Room::Bathroom},
    {"sapone", Room::Bathroom},
    {"divano", Room::Games},
    {"accendiTV", Room::Games},
    {"porta", Room::Toilet},
});

/// What moves aside in the body when the pet turns to the kitchen table.
constexpr std::array kTurningParts{
    "lentigini", "lacrimaSX", "lacrimaDX",    "occhioSX",  "occhioDX",
    "bocca",     "occhiaie",  "busto.sporco", "braccioSX", "braccioDX",
    "Maglie",    "Giacche",   "Accessori",    "occhiali",  "monoocchiali",
};

constexpr Point kLivingRoomLamp{497, 90};
constexpr Point kBedroomLamp{259, 140};
constexpr double kAtTableX = 397;
constexpr double kOnSofaY = 900;
constexpr double kBubbleY = 111;
constexpr double kBubbleOverSofaY = 451;
/// How far the face turns toward the table, and how far the bubble follows the pet there.
constexpr double kFaceShift = -10;
constexpr double kBubbleShift = 100;
constexpr double kPhotoFrameX = 118.8;

} // namespace

Rooms::Rooms(const GameContext& game, Figure& figure)
    : game_(game), figure_(figure), Hguardaroba_(game, "Hguardaroba"), Hlampada_(game, "Hlampada"),
      Hplay_(game, "Hplay"), lookAhead_(game.scheduler) {}

void Rooms::enter(Room room) {
    // The background goes first, because the layout asks current() for the room instead of being
    // told.
    game_.root["sfondo"].gotoAndStop(room);
    gestisciAmbientazione();
}

void Rooms::gestisciAmbientazione() {
    const Room room = current();
    placeProps(room);
    placePet(room);
    // Fires after the props and the pet are placed, so that what a listener shows, hides or moves
    // is not overwritten by the defaults above.
    laidOut(room);
    if (room <= Room::Games) {
        // Not at once: the first picture of this room is work enough for one frame.
        lookAhead_.once(100ms, [this, room] {
            preload(neighbour(room, 1));
            preload(neighbour(room, -1));
        });
    }
}

void Rooms::preload(Room room) {
    game_.root["sfondo"].preload(room, room);
    for (const Furniture& furniture : kFurniture) {
        if (furniture.room == room) {
            game_.root[furniture.name].preload(1, 1);
        }
    }
    preloading(room);
}

void Rooms::placeProps(Room room) {
    Clip& root = game_.root;
    for (const Furniture& furniture : kFurniture) {
        root[furniture.name].setVisible(furniture.room == room);
    }
    root["tavoloCadente"].hide();
    root["guardaroba"].hide();
    root["lampada"].setVisible(room == Room::Living || room == Room::Bedroom);
    // The bedroom spot also serves the rooms without a lamp, where it makes no difference because
    // the lamp is hidden.
    root["lampada"].setPosition(room == Room::Living ? kLivingRoomLamp : kBedroomLamp);
    // Only the height is set here. The sideways place belongs to turnToTable(), which shifts it
    // relative to where the bubble stands.
    root["nuvoletta"].setY(room == Room::Games ? kBubbleOverSofaY : kBubbleY);
    Hguardaroba_.setActive(room == Room::Bedroom);
    Hlampada_.setActive(room == Room::Bedroom);
    Hplay_.setActive(room == Room::Games);
}

void Rooms::placePet(Room room) {
    const bool onSofa = room == Room::Games;
    // Must come before the sofa and table positions below, which override one coordinate each.
    figure_.standInPlace();
    figure_.corpo.setScaleX(onSofa ? -1 : 1);
    figure_.body["Contorno.Cappello"].setVisible(!onSofa);
    figure_.fitHat();
    figure_.ombra.setVisible(room != Room::Fitting);
    if (onSofa) {
        figure_.Pomberl.setY(kOnSofaY);
    }
    // An earlier turn is undone before a new one is made. Laying out the kitchen twice thus moves
    // the face by -10, +10 and -10, which leaves it at -10 and not at -20.
    if (spostato_) {
        game_.root["corniceFoto"].setX(kPhotoFrameX);
        turnToTable(false);
    }
    if (room == Room::Kitchen) {
        figure_.Pomberl.setX(kAtTableX);
        turnToTable(true);
    }
}

// Moves the parts from where they are, so each turn must be matched by one turn back; placePet()
// sees to that through spostato_. Turning gives way 1, face -10 and bubble +100; turning back
// gives way -1, face +10 and bubble -100.
void Rooms::turnToTable(bool turned) {
    spostato_ = turned;
    const int way = turned ? 1 : -1;
    for (const char* path : kTurningParts) {
        Clip& part = figure_.body[path];
        part.setX(part.x() + way * kFaceShift);
    }
    Clip& bubble = game_.root["nuvoletta"];
    bubble.setX(bubble.x() + way * kBubbleShift);
}

} // namespace dudezaru
