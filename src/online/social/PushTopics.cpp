/*
 * Answers the push service's authorisation state, once at construction and again at each change it
 * signals, so that a permission granted later still leads to registration and the subscriptions.
 */
#include "online/social/PushTopics.h"

#include "platform/Log.h"

namespace dudezaru {

PushTopics::PushTopics(const GameContext& game) : push_(*game.platform.push), sho_(game.sho) {
    push_.setUp({.channel = "Vumb Channel", .showInFront = true});
    authorisation_ =
        push_.authorisationChanged.connect([this] { authorisationChangedHandlerPush(); });
    notices_ =
        push_.noticed.connect([](const std::string& words) { log::debug("push: " + words); });
    authorisationChangedHandlerPush();
}

void PushTopics::authorisationChangedHandlerPush() {
    switch (push_.authorisation()) {
    case Authorisation::Authorised:
        push_.registerDevice();
        push_.subscribe("GLOBAL");
        // With the account ID 123 the topic is PMB123, the form in which Telephone names a
        // mailbox.
        push_.subscribe("PMB" + sho_.get(key::userFbID));
        break;
    case Authorisation::NotDetermined:
        push_.requestAuthorisation();
        break;
    case Authorisation::Denied:
        push_.openSettings();
        break;
    }
}

} // namespace dudezaru
