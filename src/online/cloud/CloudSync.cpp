/*
 * Fetches the account's record from the server, then uploads this device's pet, restores the
 * server's, or settles that neither side has one. An upload is a second request of the same check.
 * `checking_` holds the account until the check ends, which keeps a second check out and lets
 * send() recognise an answer that came for another account.
 */
#include "online/cloud/CloudSync.h"

#include "pet/needs/NeedRules.h"
#include "platform/Log.h"

#include <array>

namespace dudezaru {
namespace {

constexpr Millis kRetryWait = 5s;

/// The record carries no needs: a pet that comes to a new device has those of a newborn.
struct BirthNeed {
    Key<double> need;
    Key<double> copy;
    double value;
};
constexpr std::array<BirthNeed, 6> kBirthNeeds{{
    {key::felicita, {"bkFelicita"}, kNeedsAtBirth.felicita},
    {key::fame, {"bkFame"}, kNeedsAtBirth.fame},
    {key::energia, {"bkEnergia"}, kNeedsAtBirth.energia},
    {key::salute, {"bkSalute"}, kNeedsAtBirth.salute},
    {key::igiene, {"bkIgiene"}, kNeedsAtBirth.igiene},
    {key::bagno, {"bkBagno"}, kNeedsAtBirth.bagno},
}};

} // namespace

// The lookup reads the save record itself and not a copy, so saveOnline() can store the defaults
// and have them in the text it writes next.
CloudSync::CloudSync(const GameContext& game, SyncBanner& banner)
    : game_(game), banner_(banner),
      local_([&sho = game.sho](std::string_view name) -> const Value& { return sho.value(name); }),
      riprova_(game.scheduler) {}

void CloudSync::Check() {
    riprova_.cancel();
    if (game_.flags.userFbID == key::userFbID.fallback || checking_) {
        return;
    }
    checking_ = game_.sho.get(key::userFbID);
    banner_.begin();
    send({.method = Method::Post, .path = "/pmb/get.php", .query = {{"fbid", *checking_}}},
         [this](const HttpResponse& answer) { onLoadData(answer); });
}

void CloudSync::onLoadData(const HttpResponse& answer) {
    if (answer.body == "NoRec") {
        if (game_.sho.hasNeeds()) {
            saveOnline();
        } else {
            succeed();
            petSettled();
        }
    } else if (const auto fields = cloud::fieldsOf(answer.body)) {
        aggiornaLocale(*fields);
    } else {
        fail();
    }
}

void CloudSync::aggiornaLocale(const cloud::Fields& fields) {
    SaveRecord& sho = game_.sho;
    // The comparison rounds local experience to a tenth, as the writer does: 19.96 here against 20
    // in a record of the same level is a tie, and this device uploads.
    if (sho.hasNeeds() && !cloud::isAhead(fields, sho.get(key::level), sho.get(key::xp))) {
        storeMissingNeeds();
        saveOnline();
        return;
    }
    // The whole record is read before anything is stored, so a refused one leaves the save as it
    // was.
    const auto restored = cloud::readRecord(fields, local_, game_.platform.clock->now());
    if (!restored) {
        fail();
        return;
    }
    storeMissingNeeds();
    apply(*restored);
    sho.flush();
    // Ends the check before the signal, so that a listener's call of Check() is not turned away.
    succeed();
    petSettled();
}

void CloudSync::saveOnline() {
    apply(cloud::missingDefaults(local_, game_.platform.clock->now()));
    send({.path = "/pmb/reg.php",
          .query = {{"fbid", game_.sho.get(key::userFbID)},
                    {"prop", cloud::writeRecord(local_)},
                    {"conn", "y"}}},
         [this](const HttpResponse&) { succeed(); });
}

void CloudSync::send(HttpRequest request, Http::Answer answer) {
    auto sift = [this, answer = std::move(answer)](const HttpResponse& response) {
        if (checking_ != game_.sho.get(key::userFbID)) {
            // Another account has signed in meanwhile, and this answer says nothing of its pet.
            checking_.reset();
            // `checking_` has to be empty by now, since Check() returns at once while it is set.
            Check();
        } else if (response.ok()) {
            answer(response);
        } else {
            fail();
        }
    };
    try {
        game_.platform.http->send(std::move(request), std::move(sift));
    } catch (const std::runtime_error& error) {
        // A throw ends the check with no error look and no retry, unlike fail().
        log::warning(std::string("cloud check abandoned: ") + error.what());
        checking_.reset();
        banner_.jumpOut();
    }
}

void CloudSync::apply(const cloud::Changes& changes) {
    for (const auto& [name, value] : changes) {
        game_.sho.setValue(name, value);
    }
}

void CloudSync::storeMissingNeeds() {
    for (const BirthNeed& birth : kBirthNeeds) {
        for (const Key<double>& name : {birth.need, birth.copy}) {
            // Need and copy are tested one by one, so one that is already stored keeps its value.
            if (!game_.sho.has(name)) {
                game_.sho.set(name, birth.value);
            }
        }
    }
}

void CloudSync::succeed() {
    checking_.reset();
    banner_.end(SyncBanner::Look::Done);
}

void CloudSync::fail() {
    checking_.reset();
    banner_.end(SyncBanner::Look::Error);
    // In the room no retry is planned; the next check waits for another call of Check().
    if (!game_.root.shows(Screen::Room)) {
        riprova_.once(kRetryWait, [this] { Check(); });
    }
}

} // namespace dudezaru
