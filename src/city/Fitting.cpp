/*
 * Moves between a menu and the category pages behind it, and shows one article both in the page's
 * pane and on the pet. The frame number is the only record of the category, so `category()` holds
 * good only on a category page. The owner learns of a new page from `pageEntered`, and must then
 * call `layOutTints` before `tryOn`, which needs the names of the tint buttons.
 */
#include "city/Fitting.h"

#include "city/Controls.h"

#include <algorithm>

namespace dudezaru {
namespace {

enum class TintLook { Plain = 1, Chosen };

} // namespace

Fitting::Fitting(const GameContext& game, Outfit& outfit, Clip& pages, Frame menu)
    : game_(game), outfit_(outfit), pages_(pages), firstPage_(menu.number + 1) {}

void Fitting::layOutMenu() {
    for (const Category& kind : categories()) {
        // Glasses and monocles share a button; without this test it would be lifted twice.
        if (kind.suits(game_.sho)) {
            lift(game_, pages_, {kind.menuButton});
            pages_[kind.menuButton].onTap([this, &kind] { choose(kind.menuButton); });
        }
    }
}

void Fitting::choose(std::string_view menuButton) {
    // The pet may have gained or lost an eye since the menu was laid out.
    int page = firstPage_;
    for (const Category& kind : categories()) {
        if (kind.menuButton == menuButton && kind.suits(game_.sho)) {
            pages_.gotoAndStop(page);
            pageEntered();
        }
        ++page;
    }
    game_.sounds.tap();
}

std::size_t Fitting::row() const {
    return static_cast<std::size_t>(pages_.frame() - firstPage_);
}

void Fitting::layOutTints(TintNames names, const std::function<void(int)>& picked) {
    tintNames_ = names;
    if (!category().tinted()) {
        return;
    }
    for (int tint = 0; tint < category().list.tints; ++tint) {
        Clip& button = tintButton(tint);
        if (const auto colour = tintColour(category().garment, tint)) {
            button["colore"].setTint(*colour, 1);
        }
        button.onTap([picked, tint] { picked(tint); });
    }
}

// Tints count from 0 but buttons from 1: tint 0 with the stem `cmdTint` is `cmdTint1`.
Clip& Fitting::tintButton(int tint) const {
    return pages_[std::string(tintNames_.stem) + std::to_string(tint + 1) +
                  std::string(tintNames_.ending)];
}

void Fitting::tryOn(Article article) {
    const Category& kind = category();
    shown_ = article;
    Clip& item = pages_[kind.item];
    item.gotoAndStop(article.model);
    // In the shop the neighbours are one step away.
    const int before = std::max(article.model - 1, kNoModel);
    const int after = std::min(article.model + 1, kind.models());
    item.preload(before, after);
    outfit_.indossa(kind.garment, article.model, article.tint);
    outfit_.preload(kind.garment, before, after);
    if (!kind.tinted()) {
        return;
    }
    applyTint(item, kind.garment, article.tint);
    for (int tint = 0; tint < kind.list.tints; ++tint) {
        tintButton(tint).gotoAndStop(tint == article.tint ? TintLook::Chosen : TintLook::Plain);
    }
}

} // namespace dudezaru
