/*
 * Builds the platform's online services and puts them in place. An empty server address selects
 * the web service inside the game, any other the network. The database and the social service send
 * through the platform's http, so that one is made first. Push and rating only report requests to
 * a witness, which on a desktop is the log.
 */
#include "platform/online/OnlineServices.h"

#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/online/CurlHttp.h"
#include "platform/online/GstCamera.h"
#include "platform/online/InProcessHttp.h"
#include "platform/online/LocalSocial.h"
#include "platform/online/QueuedDatabase.h"

namespace dudezaru {
namespace {

class AcceptingPush final : public Push {
public:
    explicit AcceptingPush(Witness witness) : witness_(std::move(witness)) {}

    void setUp(const PushSetup& setup) override {
        witness_("pushSetUp", {{"channel", setup.channel}, {"showInFront", setup.showInFront}});
    }
    Authorisation authorisation() const override { return Authorisation::Authorised; }
    // The answer is already fixed by authorisation(), so the change is announced at once, without
    // a question to the player.
    void requestAuthorisation() override { authorisationChanged(); }
    void openSettings() override {}
    void registerDevice() override {
        witness_("pushRegister", {});
        noticed("registered");
    }
    void subscribe(const std::string& topic) override { witness_("push", {{"topic", topic}}); }

private:
    Witness witness_;
};

class AcceptingRating final : public Rating {
public:
    explicit AcceptingRating(Witness witness) : witness_(std::move(witness)) {}

    // Has to come before rate(), which reports whatever id is held here.
    void setUp(const std::string& storeId) override { storeId_ = storeId; }
    void rate() override { witness_("rating", {{"id", storeId_}}); }

private:
    Witness witness_;
    std::string storeId_;
};

// Appends the details in the map's sorted order, with the values as JSON: the kind push with a
// topic of news gives push topic="news".
void writeToLog(std::string line, const std::map<std::string, Value>& details) {
    for (const auto& [name, value] : details) {
        line += ' ' + name + '=' + value.json();
    }
    log::info(line);
}

} // namespace

std::unique_ptr<Http> connectTo(std::string server, Platform& platform, bool holdClock) {
    if (server.empty()) {
        return std::make_unique<InProcessHttp>(platform.scheduler, platform.dataFolder / "server");
    }
    if (!server.starts_with("http://") && !server.starts_with("https://")) {
        throw std::invalid_argument("the server's address must begin with http:// or https://");
    }
    server.erase(server.find_last_not_of('/') + 1);
    return std::make_unique<CurlHttp>(platform.scheduler,
                                      CurlHttp::Options{std::move(server), holdClock});
}

void addServerServices(Platform& platform, const Witness& witness) {
    // The database keeps a reference to the Http object, which must therefore exist by now and not
    // be replaced while the database is in use.
    platform.database =
        std::make_unique<QueuedDatabase>(platform.scheduler, *platform.http, platform.dataFolder);
    platform.push = std::make_unique<AcceptingPush>(witness);
    platform.rating = std::make_unique<AcceptingRating>(witness);
}

void addDesktopOnlineServices(Platform& platform, const OnlineOptions& options) {
    platform.http = connectTo(options.server, platform, /*holdClock=*/false);
    platform.social = std::make_unique<LocalSocial>(platform, userPicturesFolder());
    platform.camera = std::make_unique<GstCamera>(options.camera);
    addServerServices(platform, writeToLog);
}

} // namespace dudezaru
