#pragma once

#include "data/Catalogue.h"
#include "platform/services/Store.h"

/// The keys of the save record. docs/glossary.md translates the names.
namespace dudezaru::key {

// Needs, on a percent scale.
inline constexpr Key<double> felicita{"felicita"};
inline constexpr Key<double> fame{"fame"};
inline constexpr Key<double> energia{"energia"};
inline constexpr Key<double> salute{"salute"};
inline constexpr Key<double> igiene{"igiene"};
inline constexpr Key<double> bagno{"bagno"};

// Progress and wallet.
inline constexpr Key<double> xp{"xp"};
inline constexpr Key<int> level{"level", 1};
inline constexpr Key<double> fiducia{"fiducia", 35};
inline constexpr Key<int> soldi{"soldi"};
inline constexpr Key<int> gemme{"gemme"};
inline constexpr TextKey nome{"nome"};

// The birth and the last exit, in milliseconds since 1970.
inline constexpr Key<double> timeNascita{"timeNascita"};
inline constexpr Key<double> stTime{"stTime"};

// Looks. The numbers are frames of the figure's clips.
inline constexpr Key<int> pmbColore{"pmbColore", 1};
inline constexpr Key<int> pmbColorePupilla{"pmbColorePupilla", 1};
inline constexpr Key<int> pmbForma{"pmbForma", 1};
inline constexpr Key<int> pmbMacchiaFronte{"pmbMacchiaFronte", 1};
inline constexpr Key<bool> pmbMacchiaOcchioSX{"pmbMacchiaOcchioSX"};
inline constexpr Key<bool> pmbMacchiaOcchioDX{"pmbMacchiaOcchioDX"};
inline constexpr Key<bool> isFemmina{"isFemmina"};
inline constexpr Key<bool> isGay{"isGay"};
inline constexpr Key<bool> isCiclope{"isCiclope"};
inline constexpr Key<bool> lentigini{"lentigini"};

// Clothes worn: model 1 is nothing, tints are 0 to 3.
inline constexpr Key<int> occhialeIndossato{"occhialeIndossato", 1};
inline constexpr Key<int> tintaOcchiale{"tintaOcchiale"};
inline constexpr Key<int> monoocchialeIndossato{"monoocchialeIndossato", 1};
inline constexpr Key<int> tintaMonoocchiale{"tintaMonoocchiale"};
inline constexpr Key<int> baffiIndossati{"baffiIndossati", 1};
inline constexpr Key<int> tintaBaffi{"tintaBaffi"};
inline constexpr Key<int> CappelloIndossato{"CappelloIndossato", 1};
inline constexpr Key<int> MaglieIndossato{"MaglieIndossato", 1};
inline constexpr Key<int> GiaccheIndossato{"GiaccheIndossato", 1};
inline constexpr Key<int> AccessoriIndossato{"AccessoriIndossato", 1};

// The keys of a catalogue row's lists: its stock or the models owned, its prices and its levels.
constexpr ListKey<int> stockOf(const ItemList& goods) {
    return {goods.key, -1};
}
constexpr ListKey<bool> ownedOf(const ItemList& clothes) {
    return {clothes.key};
}
constexpr ListKey<int> pricesOf(const ItemList& list) {
    return {list.pricesKey, -1};
}
constexpr ListKey<int> levelsOf(const ItemList& clothes) {
    return {clothes.levelsKey, -1};
}

// Clothes owned: the first three by model and tint, the others by model.
inline constexpr ListKey<bool> occhialiPosseduti = ownedOf(kGlassesList);
inline constexpr ListKey<bool> monoocchialiPosseduti = ownedOf(kMonocleList);
inline constexpr ListKey<bool> baffiPosseduti = ownedOf(kMoustacheList);
inline constexpr ListKey<bool> CappelliPosseduti = ownedOf(kHatList);
inline constexpr ListKey<bool> AccessoriPosseduti = ownedOf(kAccessoryList);
inline constexpr ListKey<bool> MagliePosseduti = ownedOf(kShirtList);
inline constexpr ListKey<bool> GiacchePosseduti = ownedOf(kJacketList);

// Stock by item number: -1 is never owned.
inline constexpr ListKey<int> ciboQt = stockOf(kFoodList);
inline constexpr ListKey<int> medicinaQt = stockOf(kMedicineList);

// Prices and minimum levels by item number, written anew at every start: -1 is no such item.
inline constexpr ListKey<int> ciboPr = pricesOf(kFoodList);
inline constexpr ListKey<int> medicinaPr = pricesOf(kMedicineList);
inline constexpr ListKey<int> occhialiPr = pricesOf(kGlassesList);
inline constexpr ListKey<int> monoocchialiPr = pricesOf(kMonocleList);
inline constexpr ListKey<int> baffiPr = pricesOf(kMoustacheList);
inline constexpr ListKey<int> CappelloPr = pricesOf(kHatList);
inline constexpr ListKey<int> AccessoriPr = pricesOf(kAccessoryList);
inline constexpr ListKey<int> MagliePr = pricesOf(kShirtList);
inline constexpr ListKey<int> GiacchePr = pricesOf(kJacketList);
inline constexpr ListKey<int> occhialiMin = levelsOf(kGlassesList);
inline constexpr ListKey<int> monoocchialiMin = levelsOf(kMonocleList);
inline constexpr ListKey<int> baffiMin = levelsOf(kMoustacheList);
inline constexpr ListKey<int> CappelloMin = levelsOf(kHatList);
inline constexpr ListKey<int> AccessoriMin = levelsOf(kAccessoryList);
inline constexpr ListKey<int> MaglieMin = levelsOf(kShirtList);
inline constexpr ListKey<int> GiaccheMin = levelsOf(kJacketList);

// Switches. In the background both are off, and the player's choices wait in the other two.
inline constexpr Key<bool> SOUND{"_SOUND"};
inline constexpr Key<bool> MUSIC{"_MUSIC"};
inline constexpr Key<bool> SOUND_Rest{"_SOUND_Rest", true};
inline constexpr Key<bool> MUSIC_Rest{"_MUSIC_Rest", true};

// Sleep and the two illnesses.
inline constexpr Key<bool> dormendo{"dormendo"};
inline constexpr Key<bool> malato{"malato"};
inline constexpr Key<bool> malato2{"malato2"};

// The social account: the id "-1" and the full name "Mamy" are none.
inline constexpr Key<bool> facebookEnabled{"facebookEnabled"};
inline constexpr TextKey userFbID{"userFbID", "-1"};
inline constexpr TextKey userFbName{"userFbName", "Mamy"};
inline constexpr TextKey userFbNameCompl{"userFbNameCompl", "Mamy"};

// Rewards paid: once for good, or on a weekday (0 to 6) of a month (0 to 11).
inline constexpr Key<bool> fattoLike{"fattoLike"};
inline constexpr Key<bool> fattoFollow{"fattoFollow"};
inline constexpr Key<int> dt_postDay{"dt_postDay", -1};
inline constexpr Key<int> dt_postMonth{"dt_postMonth", -1};
inline constexpr Key<int> dt_videoDay{"dt_videoDay", -1};
inline constexpr Key<int> dt_videoMonth{"dt_videoMonth", -1};
inline constexpr Key<int> inviteDay{"inviteDay", -1};
inline constexpr Key<int> inviteMonth{"inviteMonth", -1};

// Results of the mini-games.
inline constexpr Key<int> lightslvl{"lightslvl"};
inline constexpr Key<int> lightstotpunteggio{"lightstotpunteggio"};
inline constexpr ListKey<int> lightspunteggi{"lightspunteggi"};
inline constexpr Key<int> hseasy{"hseasy"};
inline constexpr Key<int> hsmedium{"hsmedium"};
inline constexpr Key<int> hshard{"hshard"};
inline constexpr Key<int> carRecord{"carRecord"};

} // namespace dudezaru::key
