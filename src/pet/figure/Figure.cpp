/*
 * Looks up the pet's clips once and sets their frames and visibility from the save record. The
 * constructor paints everything; later a caller writes the record and then calls the paint method
 * for what has changed, which reads the record afresh. Clips that come and go, such as the pupils,
 * are painted by whenMade() callbacks. A change of shape also refits the hat, since the fit
 * depends on both.
 */
#include "pet/figure/Figure.h"

#include "pet/figure/HatFit.h"

#include <cmath>
#include <numbers>

namespace dudezaru {
namespace {

enum class Feet { Standing = 1, Walking };

constexpr std::array kSwatches{
    "Colore",
    "busto.FormaColore.Colore",
    "busto.macchia.fronte.macchia.Colore",
    "braccioSX.braccio.Colore",
    "braccioDX.braccio.Colore",
    "occhioSX.macchia.macchia.Colore",
    "occhioDX.macchia.macchia.Colore",
};

} // namespace

// A point straight below gives 90, one straight to the left 180 and one straight above -90; a
// point equal to the part's position gives 0.
double bearing(const Clip& part, Point point) {
    const Point way = point - part.position();
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi;
}

Figure::Figure(const GameContext& game)
    : Pomberl(game.root["Pomberl"]), ombra(Pomberl["ombra"]), piedi(Pomberl["piedi"]),
      corpo(Pomberl["corpo"]), body(corpo["pomberl"]), bocca(body["bocca"]), game_(game) {
    const SaveRecord& sho = game.sho;
    body["busto.macchia.fronte"].gotoAndStop(sho.get(key::pmbMacchiaFronte));
    body["occhioSX.macchia"].setVisible(sho.get(key::pmbMacchiaOcchioSX));
    body["occhioDX.macchia"].setVisible(sho.get(key::pmbMacchiaOcchioDX));
    piedi.whenMade("piedi", [&sho](Clip& feet) {
        feet["piedi.col.col"].gotoAndStop(sho.get(key::pmbColore));
    });
    paintShape();
    paintColour();
    paintPupils();
    paintFreckles();
}

void Figure::paintColour() {
    const int colour = game_.sho.get(key::pmbColore);
    for (const char* swatch : kSwatches) {
        body[swatch].gotoAndStop(colour);
    }
    piedi["piedi.piedi.col.col"].gotoAndStop(colour);
    game_.root["barra.sfnBarra.Colore"].gotoAndStop(colour);
}

void Figure::paintPupils() {
    // An eye has a pupil only while it is open, and gets a new one each time it opens.
    for (const char* eye : {"occhioSX", "occhioDX"}) {
        body[eye].whenMade("pupilla", [this](Clip& pupil) {
            pupil.gotoAndStop(game_.sho.get(key::pmbColorePupilla));
        });
    }
}

void Figure::paintShape() {
    for (const char* part :
         {"Forma", "Contorno", "FormaCarezze", "busto.Forma", "busto.FormaColore"}) {
        body[part].gotoAndStop(game_.sho.get(key::pmbForma));
    }
    fitHat();
}

void Figure::fitHat() {
    const Clip& hat = body["Contorno.Cappello"];
    // Both frames are read from the clips, so hat and shape must be in place before this runs.
    // With shape 2, hat 6 tucks the ears in and hat 5 does not.
    const bool tucked = hat.visible() && tucksIn(hat.frame(), body["Contorno"].frame());
    for (const char* part : {"busto.FormaColore", "busto.Forma", "Contorno.linea"}) {
        body[part].setVisible(!tucked);
    }
    for (const char* part : {"busto.liscio", "Contorno.liscio"}) {
        body[part].setVisible(tucked);
    }
}

void Figure::paintFreckles() {
    body["lentigini"].setVisible(game_.sho.get(key::lentigini));
}

void Figure::standInPlace() {
    // A tween still running on the figure would overwrite the values set below. Tweens on `corpo`
    // are not stopped here.
    game_.tweens.stop(Pomberl);
    Pomberl.setPosition(kPlace);
    Pomberl.setScale(1);
    Pomberl.setRotation(0);
    ombra.show();
    setWalking(false);
}

void Figure::setWalking(bool walking) {
    piedi.gotoAndStop(walking ? Feet::Walking : Feet::Standing);
}

} // namespace dudezaru
