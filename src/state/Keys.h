#pragma once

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

// Clothes owned: the first three by model and tint, the others by model.
inline constexpr ListKey<bool> occhialiPosseduti{"occhialiPosseduti"};
inline constexpr ListKey<bool> monoocchialiPosseduti{"monoocchialiPosseduti"};
inline constexpr ListKey<bool> baffiPosseduti{"baffiPosseduti"};
inline constexpr ListKey<bool> CappelliPosseduti{"CappelliPosseduti"};
inline constexpr ListKey<bool> AccessoriPosseduti{"AccessoriPosseduti"};
inline constexpr ListKey<bool> MagliePosseduti{"MagliePosseduti"};
inline constexpr ListKey<bool> GiacchePosseduti{"GiacchePosseduti"};

// Stock by item number: -1 is never owned.
inline constexpr ListKey<int> ciboQt{"ciboQt", -1};
inline constexpr ListKey<int> medicinaQt{"medicinaQt", -1};

// Prices and minimum levels by item number, written anew at every start: -1 is no such item.
inline constexpr ListKey<int> ciboPr{"ciboPr", -1};
inline constexpr ListKey<int> medicinaPr{"medicinaPr", -1};
inline constexpr ListKey<int> occhialiPr{"occhialiPr", -1};
inline constexpr ListKey<int> monoocchialiPr{"monoocchialiPr", -1};
inline constexpr ListKey<int> baffiPr{"baffiPr", -1};
inline constexpr ListKey<int> CappelloPr{"CappelloPr", -1};
inline constexpr ListKey<int> AccessoriPr{"AccessoriPr", -1};
inline constexpr ListKey<int> MagliePr{"MagliePr", -1};
inline constexpr ListKey<int> GiacchePr{"GiacchePr", -1};
inline constexpr ListKey<int> occhialiMin{"occhialiMin", -1};
inline constexpr ListKey<int> monoocchialiMin{"monoocchialiMin", -1};
inline constexpr ListKey<int> baffiMin{"baffiMin", -1};
inline constexpr ListKey<int> CappelloMin{"CappelloMin", -1};
inline constexpr ListKey<int> AccessoriMin{"AccessoriMin", -1};
inline constexpr ListKey<int> MaglieMin{"MaglieMin", -1};
inline constexpr ListKey<int> GiaccheMin{"GiaccheMin", -1};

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
