/*
 * Starts a share from the level card; only a completed one pays the coins and closes the card,
 * which otherwise stays open.
 */
#include "online/menu/LevelPopup.h"

#include "pet/needs/LevelCard.h"
#include "pet/needs/Wallet.h"
#include "state/BuildSettings.h"

namespace dudezaru {

void wireLevelPopup(LevelCard& card, Login& login, Wallet& wallet) {
    static constexpr int kCoinsPerShare = 30;

    card.shareButton().onTap([&] {
        login.share({.link = buildSettings().productUrl}, [&] {
            wallet.aggiungiSoldi(kCoinsPerShare);
            card.close();
        });
    });
}

} // namespace dudezaru
