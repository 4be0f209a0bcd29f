/*
 * Keeps reminders sorted by due time and hands them to libnotify when showDue finds their time has
 * come. It has no timer of its own, so reminders appear only when the caller asks. Each bubble on
 * show is held by a reference in shown_, until cancelAll closes it or the destructor lets go of
 * it.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/motion/Time.h"

#include <filesystem>
#include <libnotify/notify.h>
#include <utility>

namespace dudezaru {
namespace {

/// A reminder names its sound as a phone's package would: "acapata1.mp3" is our sAcapata1.ogg.
std::string soundFileFor(const std::string& sound) {
    std::string name = std::filesystem::path(sound).stem();
    if (!name.empty()) {
        name.front() = g_ascii_toupper(name.front());
    }
    return "/sound/s" + name + ".ogg";
}

} // namespace

DesktopNotifications::DesktopNotifications(const WallClock& clock, std::string assetFolder)
    : clock_(clock), assetFolder_(std::move(assetFolder)) {}

DesktopNotifications::~DesktopNotifications() {
    // These references go before libnotify is shut down.
    for (NotifyNotification* bubble : shown_) {
        g_object_unref(bubble);
    }
    if (notify_is_initted() != FALSE) {
        notify_uninit();
    }
}

void DesktopNotifications::schedule(const Notification& notification) {
    // Wall time, which runs on while game time stands still: a delay of 5 s asked for at 1000000
    // ms is due at 1005000. Reminders due at the same moment are all kept.
    pending_.emplace(clock_.now() + Millis(notification.delay).count(), notification);
}

void DesktopNotifications::cancelAll() {
    pending_.clear();
    // Emptying the list first leaves no pointer in it to a bubble already let go.
    for (NotifyNotification* bubble : std::exchange(shown_, {})) {
        notify_notification_close(bubble, nullptr);
        g_object_unref(bubble);
    }
}

void DesktopNotifications::showDue() {
    while (!pending_.empty() && pending_.begin()->first <= clock_.now()) {
        // Taken out before it is shown, so a reminder that fails is not tried again and the loop
        // comes to an end.
        show(pending_.extract(pending_.begin()).mapped());
    }
}

void DesktopNotifications::show(const Notification& notification) {
    notify_init(notification.alert.c_str());
    // The body may be read as markup, and it holds the player's name.
    const Handle<gchar, g_free> body(g_markup_escape_text(notification.body.c_str(), -1));
    // With the same text in both places, the alert serves as the title.
    const bool twice = notification.title == notification.body;
    Handle<NotifyNotification, g_object_unref> bubble(
        notify_notification_new((twice ? notification.alert : notification.title).c_str(),
                                body.get(), (assetFolder_ + "/art/icon.svg").c_str()));
    const auto hint = [&](const char* name, const std::string& text) {
        // The new variant is floating, and the notification takes it over, so it is not freed
        // here.
        notify_notification_set_hint(bubble.get(), name, g_variant_new_string(text.c_str()));
    };
    hint("sound-file", assetFolder_ + soundFileFor(notification.sound));
    hint("x-dudezaru-channel", channel_);

    GError* failure = nullptr;
    if (notify_notification_show(bubble.get(), &failure) != FALSE) {
        // The reference passes to shown_, which cancelAll needs to close the bubble later.
        shown_.push_back(bubble.release());
    } else if (const Handle<GError, g_error_free> error{failure}) {
        log::info(std::string("a reminder could not be shown: ") + error->message);
    }
}

} // namespace dudezaru
