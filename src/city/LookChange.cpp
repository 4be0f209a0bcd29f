/*
 * Runs the popup in which the player picks a new pupil, shape or colour. The popup's frame tells
 * which of the three is being changed, and the preview clip's frame is the choice itself. `open`
 * sets both from the potion and the record; `step` and `fcmdOk` read them back through
 * `takePreview`, so no choice is kept in a member.
 */
#include "city/LookChange.h"

#include "city/Controls.h"

namespace dudezaru {
namespace {

constexpr double kXpPerChange = 0.5;

struct Page {
    Key<int> key;
    /// The clip with one frame for each choice.
    std::string_view preview;
    void (Figure::*paint)();
};

/// In the order of `Look`.
constexpr std::array<Page, 3> kPages{{
    {key::pmbColorePupilla, "occhio.pupilla", &Figure::paintPupils},
    {key::pmbForma, "Contorno", &Figure::paintShape},
    {key::pmbColore, "Colore", &Figure::paintColour},
}};

// Frames count from 1 and rows from 0, so frame 2 is the row for the shape.
const Page& pageOf(const Clip& popup) {
    return kPages.at(static_cast<std::size_t>(popup.frame() - 1));
}

} // namespace

LookChange::LookChange(const GameContext& game, Figure& figure, Progress& progress, Wallet& wallet,
                       const Signal<>& cloudCheck)
    : game_(game), popMedicina_(game.root["popMedicina"]), figure_(figure), progress_(progress),
      wallet_(wallet), cloudCheck_(cloudCheck) {
    popMedicina_["cmdAvanti"].onTap([this] { step(1); });
    popMedicina_["cmdIndietro"].onTap([this] { step(-1); });
    popMedicina_["cmdOk"].onTap([this] { fcmdOk(); });
}

void LookChange::open(Look look) {
    popMedicina_.gotoAndStop(look);
    // The swatch also colours the shapes.
    popMedicina_["Colore"].gotoAndStop(game_.sho.get(key::pmbColore));
    const Page& page = pageOf(popMedicina_);
    popMedicina_[page.preview].gotoAndStop(game_.sho.get(page.key));
    // Over the bathroom's place for the popups lie the arrows; they stand on the tray meanwhile.
    wallet_.placePopups(&popMedicina_);
    dropIn(game_, popMedicina_);
}

void LookChange::step(int steps) {
    Clip& preview = popMedicina_[pageOf(popMedicina_).preview];
    // Goes round at the ends: with 6 choices, a step back from 1 leads to 6.
    preview.gotoAndStop(around(preview.frame(), steps, preview.frames()));
    takePreview();
}

// Steps only change the record in memory; the flush here covers them together with the experience
// gained.
void LookChange::fcmdOk() {
    game_.sounds.tap();
    takePreview();
    progress_.aggiungiXp(kXpPerChange);
    game_.sho.flush();
    cloudCheck_();
    popMedicina_.hide();
    wallet_.placeInRoom();
}

void LookChange::takePreview() {
    const Page& page = pageOf(popMedicina_);
    // Must come before painting, since the paint method is given no argument that names the
    // choice.
    game_.sho.set(page.key, popMedicina_[page.preview].frame());
    (figure_.*page.paint)();
}

} // namespace dudezaru
