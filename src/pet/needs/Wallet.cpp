/*
 * Keeps the coin and gem balances in the saved record. Gains and spends both go through `book`,
 * which changes the balance, redraws its counters, pays the experience and flushes. The popup then
 * shows the amount, and a gain ends by firing the cloud check. The wallet also listens to
 * `Progress` for level-ups and to `Covers` to hide its popups.
 */
#include "pet/needs/Wallet.h"

#include "pet/needs/NeedRules.h"

namespace dudezaru {

Wallet::Wallet(const GameContext& game, Progress& progress, Covers& covers,
               const Signal<>& cloudCheck)
    : game_(game), progress_(progress),
      cloudCheck_(cloudCheck), coins_{key::soldi,
                                      "txtSoldi.txt",
                                      {game, game.root["animazioneSoldi"]}},
      gems_{key::gemme, "txtGemme.txt", {game, game.root["animazioneGemme"]}} {
    // Comes to 50 coins, since `aggiungiSoldi` doubles. The reward pays experience itself, so it
    // calls `Progress` again while the first gain is still under way.
    progress.levelGained.connect([this] { aggiungiSoldi(25); });
    covered_ = covers.changed.connect([this, &covers] {
        coins_.popup.setCovered(covers.popupsCovered());
        gems_.popup.setCovered(covers.popupsCovered());
    });
    showBalance(coins_);
    showBalance(gems_);
}

void Wallet::aggiungiSoldi(int amount) {
    gain(coins_, wholePart(2.0 * amount), 0.3);
}

void Wallet::aggiungiGemme(int amount) {
    gain(gems_, amount, 1);
}

void Wallet::sottraiSoldi(int amount) {
    spend(coins_, amount, 0.05);
}

void Wallet::sottraiGemme(int amount) {
    spend(gems_, amount, 1);
}

void Wallet::placePopups(Clip* around) {
    coins_.popup.standAt(around != nullptr ? around->find("postoSoldi") : nullptr);
    gems_.popup.standAt(around != nullptr ? around->find("postoGemme") : nullptr);
    placed(around);
}

void Wallet::placeInRoom() {
    placePopups(&game_.root["sfondo"]);
}

void Wallet::gain(Currency& currency, int amount, double xp) {
    book(currency, amount, xp);
    currency.popup.show(amount, false);
    cloudCheck_();
}

void Wallet::spend(Currency& currency, int amount, double xp) {
    // The balance falls but the experience stays positive: spending is rewarded too.
    book(currency, -static_cast<double>(amount), xp);
    currency.popup.show(amount, true);
}

void Wallet::book(const Currency& currency, double change, double xp) {
    game_.sho.set(currency.key, wholePart(game_.sho.get(currency.key) + change));
    showBalance(currency);
    progress_.aggiungiXp(xp);
    // Comes last so that the balance and the experience just earned are both in the record when it
    // is flushed.
    game_.sho.flush();
}

void Wallet::showBalance(const Currency& currency) {
    // The room and the city have a bar each, and both are kept up to date whichever is on show.
    for (const char* path : {"barra.shop", "citta.barraCitta"}) {
        game_.root[path][currency.counter].setText(std::to_string(game_.sho.get(currency.key)));
    }
}

} // namespace dudezaru
