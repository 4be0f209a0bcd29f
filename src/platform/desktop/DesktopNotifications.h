#pragma once

#include "platform/services/Notifications.h"
#include "platform/services/WallClock.h"

#include <map>
#include <vector>

using NotifyNotification = struct _NotifyNotification; // NOLINT(bugprone-reserved-identifier)

namespace dudezaru {

/// Reminders as desktop notifications, for as long as the program runs. Without a notification
/// service they are dropped.
class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications(const WallClock& clock, std::string assetFolder);
    ~DesktopNotifications() override;

    void setChannel(const std::string& name) override { channel_ = name; }
    void schedule(const Notification& notification) override;
    /// Also takes down those on show.
    void cancelAll() override;

    /// Shows those whose time has come.
    void showDue();

private:
    void show(const Notification& notification);

    const WallClock& clock_;
    std::string assetFolder_;
    std::string channel_;
    /// By the time at which they are due.
    std::multimap<double, Notification> pending_;
    std::vector<NotifyNotification*> shown_;
};

} // namespace dudezaru
