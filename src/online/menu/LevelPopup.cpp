#include "online/menu/LevelPopup.h"

#include "pet/needs/Wallet.h"
#include "state/BuildSettings.h"

namespace dudezaru {

void wireLevelPopup(Clip& popUpLevel, Login& login, Wallet& wallet) {
    static constexpr int kCoinsPerShare = 30;

    popUpLevel["cmdClose"].onTap([&] { popUpLevel.hide(); });
    popUpLevel["cmdShareLevel"].onTap([&] {
        login.share({.link = buildSettings().productUrl}, [&] {
            wallet.aggiungiSoldi(kCoinsPerShare);
            popUpLevel.hide();
        });
    });
}

} // namespace dudezaru
