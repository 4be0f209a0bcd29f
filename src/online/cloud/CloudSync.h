#pragma once

#include "online/cloud/CloudRecord.h"
#include "online/cloud/SyncBanner.h"

namespace dudezaru {

/// Keeps the pet and its copy on the server in step. Nothing is merged: the side that is ahead wins
/// whole, and a tie keeps this device's.
class CloudSync {
public:
    CloudSync(const GameContext& game, SyncBanner& banner);

    /// Starts a check, unless no account is known or one is in flight. May be called at any moment.
    void Check();

    /// The server has no pet for a device without one, or its pet has been restored: play can
    /// begin.
    Signal<> petSettled;

private:
    void onLoadData(const HttpResponse& answer);
    void aggiornaLocale(const cloud::Fields& fields);
    void saveOnline();

    void send(HttpRequest request, Http::Answer answer);
    void apply(const cloud::Changes& changes);
    void storeMissingNeeds();
    void succeed();
    void fail();

    GameContext game_;
    SyncBanner& banner_;
    cloud::Lookup local_;
    /// The account of the check in flight.
    std::optional<std::string> checking_;
    Delay riprova_;
};

} // namespace dudezaru
