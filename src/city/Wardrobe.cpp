/*
 * Opens the cabinet from the bedroom and runs its pages of clothes. A tap on Hguardaroba shows the
 * menu frame; when fitting_ signals that a page was entered, layOutPage() wires that page's
 * buttons and shows the worn model. walk() and pickTint() change what is tried on, fcmdIndossa()
 * records it, fcmdIndietro() goes back to the saved outfit, and the last two return to the menu.
 * The article on show is kept in fitting_, and the steps read it from there.
 */
#include "city/Wardrobe.h"

#include "city/Controls.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr Frame kMenu = 1;

struct PageNames {
    /// Ends the names of the two arrows.
    std::string_view arrows;
    std::string_view wear;
    TintNames tints{};
    std::string_view cancel = "cmdIndietro";
};

// Picked by fitting_.row(), so the order here has to follow the rows of the Fitting. One page
// alone names its own cancel button.
constexpr std::array<PageNames, kCategories> kPages{{
    {"Occh", "cmdIndossa", {"cmdTint"}},
    {"baffi", "cmdIndossaBaffi", {"cmdTint", "Baffi"}},
    {"Cappello", "cmdIndossaCappello"},
    {"Occhmono", "cmdIndossamono", {"cmdTint", "mono"}, "cmdIndietromono"},
    {"Maglie", "cmdIndossaMaglie"},
    {"Giacche", "cmdIndossaGiacche"},
    {"Accessori", "cmdIndossaAccessori"},
}};

} // namespace

Wardrobe::Wardrobe(const GameContext& game, Outfit& outfit, Wallet& wallet)
    : game_(game), guardaroba_(game.root["guardaroba"]), outfit_(outfit), wallet_(wallet),
      fitting_(game, outfit, guardaroba_, kMenu) {
    game.root["Hguardaroba"].onTap([this] { fHguardaroba(); });
    guardaroba_.onFrame(kMenu, [this] { layOutMenu(); });
    fitting_.pageEntered.connect([this] { layOutPage(); });
    layOutMenu();
}

void Wardrobe::fHguardaroba() {
    game_.sounds.tap();
    showHints(false);
    guardaroba_.gotoAndStop(kMenu);
    // The cabinet covers the bedroom's place for the popups; they stand beside the pet meanwhile.
    // Placed before the cabinet drops in, so that they stand where it comes to rest.
    wallet_.placePopups(&guardaroba_);
    dropIn(game_, guardaroba_);
}

void Wardrobe::fcmdChiudiGuardaroba() {
    game_.sounds.tap();
    guardaroba_.hide();
    showHints(true);
    wallet_.placeInRoom();
}

void Wardrobe::showHints(bool shown) {
    game_.root["Hguardaroba"].setVisible(shown);
    game_.root["Hlampada"].setVisible(shown);
}

void Wardrobe::layOutMenu() {
    fitting_.layOutMenu();
    lift(game_, guardaroba_, {"armadio", "cmdChiudiGuardaroba"});
    guardaroba_["cmdChiudiGuardaroba"].onTap([this] { fcmdChiudiGuardaroba(); });
}

void Wardrobe::layOutPage() {
    const PageNames& names = kPages.at(fitting_.row());
    const std::string arrows(names.arrows);
    guardaroba_["cmdAvanti" + arrows].onTap([this] { walk(1); });
    guardaroba_["cmdIndietro" + arrows].onTap([this] { walk(-1); });
    guardaroba_[names.wear].onTap([this] { fcmdIndossa(); });
    guardaroba_[names.cancel].onTap([this] { fcmdIndietro(); });
    fitting_.layOutTints(names.tints, [this](int tint) { pickTint(tint); });

    const Category& kind = fitting_.category();
    // A page opens on the worn model. The clamp brings a saved number out of range to the nearest
    // one the page can show, with kNoModel as the lowest.
    present({std::clamp(wornModel(game_.sho, kind.garment), kNoModel, kind.models())});
}

void Wardrobe::walk(int steps) {
    game_.sounds.tap();
    const Article shown = fitting_.shown();
    present({fitting_.category().nextOwned(game_.sho, shown.model, steps), shown.tint});
}

void Wardrobe::present(Article article) {
    const Category& kind = fitting_.category();
    fitting_.tryOn(article);
    guardaroba_["_niente"].setVisible(article.model == kNoModel);
    if (!kind.tinted()) {
        return;
    }
    // Downwards, so that the lowest tint owned ends up chosen.
    for (int tint = kind.list.tints - 1; tint >= 0; --tint) {
        // With tints 0 and 2 owned, the loop picks 2, then 0, and ends on 0. With no model on
        // show, the tint buttons are all hidden and none is picked.
        const bool offered =
            article.model != kNoModel && kind.owns(game_.sho, {article.model, tint});
        fitting_.tintButton(tint).setVisible(offered);
        if (offered) {
            pickTint(tint);
        }
    }
}

void Wardrobe::pickTint(int tint) {
    game_.sounds.tap();
    fitting_.tryOn({fitting_.shown().model, tint});
}

void Wardrobe::fcmdIndossa() {
    game_.sounds.tap();
    const Article shown = fitting_.shown();
    // Until here the choice was only tried on. The flush has to follow this write to include it.
    setWorn(game_.sho, fitting_.category().garment, shown.model, shown.tint);
    game_.sho.flush();
    guardaroba_.gotoAndStop(kMenu);
}

void Wardrobe::fcmdIndietro() {
    game_.sounds.tap();
    // This way out makes no call to setWorn(), so the record still names the outfit to go back to.
    outfit_.wearSaved();
    guardaroba_.gotoAndStop(kMenu);
}

} // namespace dudezaru
