/*
 * Puts a random proposal in the name field and takes the name when the player taps `cmdSi` or
 * submits the field. Confirming saves the name, writes it on the profile card, closes the popup
 * and starts the tutorial; with a social session open it also schedules the birth post.
 */
#include "online/menu/NamePopup.h"

#include "pet/Home.h"
#include "platform/TypedName.h"
#include "platform/Unicode.h"

namespace dudezaru {
namespace {

constexpr std::array Nomi{"Pmboll", "Crill", "Sprell", "Strupp",  "Jell",       "Yukk",   "Grumm",
                          "Wilg",   "Wipp",  "Zull",   "Spraqq",  "Jeepp",      "Norcol", "Sneff",
                          "Sbroll", "Jurr",  "Ummol",  "Uynny",   "Quetty",     "Soppy",  "Scratt",
                          "Koll",   "Zum",   "Spuff",  "Grippil", "Scrottolos", "Cimmy",  "Zall"};

} // namespace

NamePopup::NamePopup(const GameContext& game, Home& home, CloudSync& sync, BirthPost& birthPost)
    : game_(game), home_(home), sync_(sync), birthPost_(birthPost),
      popUpNome_(game.root["popUpNome"]), field_(popUpNome_["txtnome.txt"]) {
    // With 28 names a draw of 0.5 gives index 14, `Sbroll`. The draw must stay below 1, for `at`
    // throws at index 28.
    field_.setText(Nomi.at(static_cast<std::size_t>(game.random.next() * Nomi.size())));
    field_.setInputFilter(typedName);
    field_.onSubmit([this] { fcmdSi(); });
    popUpNome_["cmdSi"].onTap([this] { fcmdSi(); });
}

void NamePopup::fcmdSi() {
    const std::string name = field_.text();
    // An empty field leaves the popup open, with nothing saved.
    if (name.empty()) {
        return;
    }
    game_.sounds.tap();
    game_.sho.set(key::nome, name);
    home_.progress.aggiungiXp(0.2);
    sync_.Check();
    game_.sho.flush();
    game_.root["barra.shop.txtNome.txt"].setText(unicode::upper(name));
    popUpNome_.hide();
    if (game_.platform.social->sessionOpen()) {
        birthPost_.schedule();
    }
    home_.tutorial.start();
}

} // namespace dudezaru
