/*
 * Pairs each exit from the app with one return. Leaving stores the time of exit, and coming back
 * charges the needs for the time since then. The flag uscitoDallApp_ makes a repeated signal of
 * either kind do nothing, so one absence is never charged twice.
 */
#include "pet/needs/Absence.h"

#include "pet/needs/NeedRecord.h"
#include "pet/needs/Reminders.h"

namespace dudezaru {

Absence::Absence(const GameContext& game, SoundChoice& sound, Mood& mood, Illness& illness,
                 NeedsTick& tick)
    : game_(game), sound_(sound), mood_(mood), illness_(illness), tick_(tick) {
    exit_ = game.platform.deactivated.connect([this] { onExit(); });
    return_ = game.platform.activated.connect([this] { onActive(); });
}

void Absence::onExit() {
    if (std::exchange(uscitoDallApp_, true)) {
        return;
    }
    SaveRecord& sho = game_.sho;
    sound_.leave();
    game_.sounds.stopMusic();
    game_.platform.audio->stopAll();
    leaving();
    // applyTimeAway() measures the absence from this time, so it has to be flushed before the app
    // can be ended in the background.
    sho.set(key::stTime, game_.platform.clock->now());
    sho.flush();
    // A sleeping pet sends no reminders.
    if (!sho.get(key::dormendo)) {
        sendNotification();
    }
}

void Absence::onActive() {
    if (!std::exchange(uscitoDallApp_, false)) {
        return;
    }
    sound_.comeBack();
    SaveRecord& sho = game_.sho;
    if (!game_.flags.staGiocando) {
        game_.sounds.startMusicIfOn();
    }
    game_.platform.notifications->cancelAll();
    applyTimeAway(sho, game_.platform.clock->now());
    // Comes after the time away is applied, so that the early tick shows the reduced needs on the
    // pet and its labels.
    tick_.hurry();
    mood_.vaiABoccaNormale();
    illness_.remind();
}

void Absence::sendNotification() {
    SaveRecord& sho = game_.sho;
    Notifications& notifications = *game_.platform.notifications;
    notifications.cancelAll();
    if (!sho.has(key::userFbName)) {
        sho.set(key::userFbName, "Momy");
    }
    for (const Notification& reminder :
         remindersFor(readNeeds(sho), sho.get(key::userFbName), game_.random)) {
        notifications.schedule(reminder);
    }
}

} // namespace dudezaru
