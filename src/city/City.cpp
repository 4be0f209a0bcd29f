/*
 * Steers the player through the city, a single clip whose frames are the pages. Entering a frame
 * runs the handler that wires that page, while `go` changes the frame and then moves the popups to
 * suit it. The item browsers are entered by the clothes shop instead, so their frame handlers
 * place the popups. A visit starts in `fcmdCity` and ends in `fTornaDaPomberl`, both with the clip
 * on the map, and the balances noted at the start tell at the end whether a cloud check is due.
 */
#include "city/City.h"

#include "city/Controls.h"
#include "pet/Home.h"

namespace dudezaru {
namespace {

struct Place {
    std::string_view button;
    std::string_view label;
    CityPage page;
};

// The tap handlers keep references to these rows, so the table must outlive the pages.
constexpr std::array<Place, 3> kPlaces{{
    {"gotoMarket", "guidaMarket", CityPage::Market},
    {"gotoFarmacia", "guidaFarmacia", CityPage::Pharmacy},
    {"gotoEmporio", "guidaEmporio", CityPage::Lobby},
}};

constexpr std::array kBrowsers{CityPage::Glasses,    CityPage::Moustaches, CityPage::Hats,
                               CityPage::Monocles,   CityPage::Shirts,     CityPage::Jackets,
                               CityPage::Accessories};

/// What holds the spots of the popups on the page on show. The map's places fill it up to the bar,
/// so the popups hang from the bar, either side of them; a shopkeeper's cloud fills the foot of the
/// page, so they hang from the counters there. The other pages have spots of their own.
Clip& popupSpots(Clip& citta) {
    Clip& bar = citta["barraCitta"];
    switch (citta.frameAs<CityPage>()) {
    case CityPage::Map:
        return bar["postiMappa"];
    case CityPage::Market:
    case CityPage::Pharmacy:
        return bar;
    default:
        return citta;
    }
}

} // namespace

// The till is declared before the shops and so is built before them; they take a reference to it.
City::City(const GameContext& game, Home& home)
    : game_(game), home_(home), citta_(game.root["citta"]),
      till_(game, home.wallet, home.progress, home.pet.mouth), fish_(game), market_(game, till_),
      pharmacy_(game, till_, home.progress), clothesShop_(game, till_, home.pet.outfit, home.rooms),
      wardrobe_(game, home.pet.outfit, home.wallet),
      lookChange_(game, home.pet.figure, home.progress, home.wallet, home.cloudCheckWanted) {
    home.medicine.lookChangeWanted.connect([this](Look look) { lookChange_.open(look); });

    citta_.onFrame(CityPage::Map, [this] { layOutMap(); });
    citta_.onFrame(CityPage::Market, [this] { market_.layOut(); });
    citta_.onFrame(CityPage::Pharmacy, [this] { pharmacy_.layOut(); });
    citta_.onFrame(CityPage::Lobby, [this] { layOutLobby(); });
    citta_.onFrame(CityPage::ClothesMenu, [this] { clothesShop_.layOutMenu(); });
    // The shop enters these itself.
    for (const CityPage page : kBrowsers) {
        citta_.onFrame(page, [this] { home_.wallet.placePopups(&popupSpots(citta_)); });
    }

    lift(game, citta_, {"barraCitta"});
    citta_["barraCitta.cmdEsci"].onTap([this] { back(); });
    // Laid out by hand here, while the guide labels are still due. They stay up until the map is
    // laid out again, on the way back from another page.
    layOutMap();
    citta_.preload(CityPage::Map, CityPage::Map);
}

void City::fcmdCity() {
    Clip& menu = game_.root["barra.shop"];
    menu["tutorialCity"].hide();
    game_.sounds.tap();
    // Kept for comparison when the player leaves; nothing is bought before this point.
    soldiPrimaDiCitta_ = game_.sho.get(key::soldi);
    gemmePrimaDiCitta_ = game_.sho.get(key::gemme);
    home_.statusBar.hideMenu();
    // No page is chosen here: the city was last left from the map, so the map is what shows, and
    // the fish below needs it.
    citta_.show();
    home_.wallet.placePopups(&popupSpots(citta_));
    citta_.preload(CityPage::Market, CityPage::Lobby);
    fish_.iniziaAnimazionePesce();
    if (!game_.platform.facts.iOS) {
        anyKey_ = game_.stage.keyPressed.connect([this](KeyPress) { back(); });
    }
}

// The frame must change first, because `popupSpots` picks the place by the page on show. Pages
// without a `cmdBackToCity` button simply get no handler for it.
void City::go(CityPage page) {
    game_.sounds.tap();
    citta_.gotoAndStop(page);
    home_.wallet.placePopups(&popupSpots(citta_));
    if (Clip* toMap = citta_.find("cmdBackToCity")) {
        toMap->onTap([this] { fcmdBackToCity(); });
    }
}

void City::layOutMap() {
    for (const Place& place : kPlaces) {
        citta_[place.label].setVisible(!guidaCittaVista_);
        citta_[place.button].onTap([this, &place] { go(place.page); });
    }
    guidaCittaVista_ = true;
    citta_["gotoPomberl"].onTap([this] { fTornaDaPomberl(); });
    till_.updateSoldi();
}

void City::layOutLobby() {
    citta_["cmdGotoNegozio"].onTap([this] { go(CityPage::ClothesMenu); });
    citta_.preload(CityPage::ClothesMenu, CityPage::Glasses);
    game_.root["sfondo"].preload(Room::Fitting, Room::Fitting);
}

// Example: from the hats, three calls lead to the clothes menu, the lobby and the map, and a
// fourth goes home.
void City::back() {
    switch (citta_.frameAs<CityPage>()) {
    case CityPage::Map:
        fTornaDaPomberl();
        break;
    case CityPage::Market:
    case CityPage::Pharmacy:
    case CityPage::Lobby:
        fcmdBackToCity();
        break;
    case CityPage::ClothesMenu:
        go(CityPage::Lobby);
        break;
    default:
        // An item browser: what was tried on but not bought comes off before the menu shows.
        home_.pet.outfit.wearSaved();
        go(CityPage::ClothesMenu);
    }
}

void City::fcmdBackToCity() {
    go(CityPage::Map);
    // The fish belongs to the map page, so it has to be looked up and started afresh once the map
    // is back.
    fish_.iniziaAnimazionePesce();
}

void City::fTornaDaPomberl() {
    // Otherwise a key pressed at home would still call `back`.
    anyKey_.disconnect();
    game_.sounds.tap();
    // Compares balances, not purchases, so a visit that leaves both as they were asks for no
    // check.
    if (game_.sho.get(key::soldi) != soldiPrimaDiCitta_ ||
        game_.sho.get(key::gemme) != gemmePrimaDiCitta_) {
        home_.cloudCheckWanted();
    }
    home_.pet.outfit.wearSavedOnHead();
    // Gone first, so that the room's layout gives the popups the room's place again.
    citta_.hide();
    home_.rooms.enter(Room::Living);
}

} // namespace dudezaru
