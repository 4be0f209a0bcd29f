#pragma once

#include "city/Category.h"

namespace dudezaru {

/// The tint buttons of a page are named by a stem, a number from 1 and an ending.
struct TintNames {
    std::string_view stem{};
    std::string_view ending{};
};

/// What the clothes shop and the wardrobe share: a menu of the categories, and after it a page for
/// each, on which one article at a time shows in a pane and on the pet. Nothing here is saved.
class Fitting {
public:
    /// `pages` is the clip whose frames are the pages, and `menu` the frame of the menu.
    Fitting(const GameContext& game, Outfit& outfit, Clip& pages, Frame menu);

    /// Lifts and wires the six buttons of the menu, which has just been entered.
    void layOutMenu();
    /// The row of `categories()` whose page shows.
    std::size_t row() const;
    const Category& category() const { return categories()[row()]; }
    /// Paints and wires the tint buttons of the page, if it has any. `picked` is given the tint.
    void layOutTints(TintNames names, const std::function<void(int)>& picked);
    Clip& tintButton(int tint) const;

    void tryOn(Article article);
    Article shown() const { return shown_; }

    /// Fires when the page of a category has been entered.
    Signal<> pageEntered;

private:
    void choose(std::string_view menuButton);

    const GameContext& game_;
    Outfit& outfit_;
    Clip& pages_;
    int firstPage_;
    TintNames tintNames_;
    Article shown_;
};

} // namespace dudezaru
