#pragma once

#include "platform/Signal.h"

#include <string>

namespace dudezaru {

enum class Authorisation { Authorised, NotDetermined, Denied };

struct PushSetup {
    /// Both the id and the name of the one channel.
    std::string channel;
    bool showInFront = false;
};

/// Notifications sent by a server.
class Push {
public:
    virtual ~Push() = default;

    virtual void setUp(const PushSetup& setup) = 0;
    virtual Authorisation authorisation() const = 0;
    /// Answers through `authorisationChanged`.
    virtual void requestAuthorisation() = 0;
    /// Does nothing where the device has no settings page for the game.
    virtual void openSettings() = 0;
    virtual void registerDevice() = 0;
    virtual void subscribe(const std::string& topic) = 0;

    Signal<> authorisationChanged;
    /// Says in words what happened to the registration, or that a notification, one of its actions
    /// or a group has arrived or was tapped; the service does nothing more about these. The words
    /// never hold the registration token.
    Signal<const std::string&> noticed;
};

} // namespace dudezaru
