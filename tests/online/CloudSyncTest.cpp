/*
 * Runs the app against different kinds of server and checks which side's pet survives. A check
 * reads the cloud with get.php; then the device either takes over the record or uploads its own
 * with reg.php. RunningServer carries records from one Player to another, CannedServer gives fixed
 * bytes or a broken connection, and HeldHttp keeps a request open until the test answers it. The
 * Login tests cover the step before, which decides whether the cloud is asked at all.
 */
#include "drive/RecordCheck.h"
#include "online/OnlineSupport.h"
#include "online/cloud/RecordLayout.h"

namespace dudezaru {
namespace {

using Manner = CannedServer::Manner;
using testing::ElementsAre;

// Frames of the sync clip once a check has ended.
constexpr int kDone = 2;
constexpr int kError = 3;

std::vector<std::string> pathsRequested(Player& player) {
    std::vector<std::string> paths;
    for (const Request& request : asked(player, "request")) {
        paths.push_back(request.text("path"));
    }
    return paths;
}

/// Starts the app again, which checks the cloud.
void checkAgain(Player& player) {
    // Values set directly on the record must be stored before the restart, so that the app starts
    // from them. The wait then gives the check time to finish.
    player.sho().flush();
    player.restart();
    player.wait(100ms);
}

void giveEverything(SaveRecord& sho) {
    std::string name;
    for (int i = 0; i < 24; ++i) {
        name += "🐸";
    }
    sho.set(key::nome, name);
    sho.set(key::lightslvl, kArcadeLevels);
    // Levels count from 1, and the stars go 2, 3, 1 in turn, so a shifted list would show.
    for (int level = 1; level <= kArcadeLevels; ++level) {
        sho.set(key::lightspunteggi, level, 1 + level % 3);
    }
    for (const cloud::Field& field : cloud::kFields) {
        // Fields that are no list get zero models and skip the loop. Stock lists are skipped too,
        // since they hold amounts and not ownership; the others get each model from 0 to last, by
        // tint six times over.
        const int models = field.list == nullptr ? 0 : field.list->last + 1;
        for (int model = 0; model < models && field.form != cloud::Form::Stock; ++model) {
            if (field.form == cloud::Form::Owned) {
                sho.set(ListKey<bool>{field.key}, model, true);
            }
            for (int tint = 0; field.form == cloud::Form::OwnedByTint && tint < 6; ++tint) {
                sho.set(ListKey<bool>{field.key}, model, tint, true);
            }
        }
    }
}

TEST(CloudSync, TheLongestPetComesBackWholeOnAnEmptyDevice) {
    const RunningServer server;
    Player first(signedIn(server.url));
    first.wait(100ms);
    givePet(first);
    giveEverything(first.sho());
    checkAgain(first);
    // Makes sure that the record sent is really a long one, over 8 KiB.
    EXPECT_GT(asked(first, "request").back().text("prop").size(), 8192U);

    Player second(signedIn(server.url));
    second.wait(100ms);
    // The comparison comes after another start, so it covers what the second device stored and not
    // just what it received.
    second.restart();
    for (const cloud::Field& field : cloud::kFields) {
        EXPECT_EQ(second.sho().value(field.key).json(), first.sho().value(field.key).json())
            << field.key;
    }
    EXPECT_EQ(second.sho().get(key::felicita), 70.677);
    openRoom(second);
    EXPECT_TRUE(second.sees("Pomberl"));
}

TEST(CloudSync, TheSideThatIsAheadWinsInBothDirections) {
    const RunningServer server;
    Player one(signedIn(server.url));
    Player other(signedIn(server.url));
    // The coins do not decide anything; they tell whose pet was kept. If play returns its own
    // coins, this device won, otherwise it took the other's record. Level 2 with 90 loses to level
    // 3 with 10, then 20 beats 10 at equal levels, and in the last call a full tie keeps the
    // device's own 555.
    const auto play = [](Player& player, int level, double xp, int coins) {
        player.sho().set(key::level, level);
        player.sho().set(key::xp, xp);
        player.sho().set(key::soldi, coins);
        checkAgain(player);
        return player.sho().get(key::soldi);
    };
    for (Player* player : {&one, &other}) {
        player->wait(100ms);
        givePet(*player);
    }
    EXPECT_EQ(play(one, 3, 10, 111), 111);
    EXPECT_EQ(play(other, 2, 90, 222), 111);
    EXPECT_EQ(other.sho().get(key::felicita), 55);
    EXPECT_EQ(play(other, 3, 20, 333), 333);
    EXPECT_EQ(play(one, 3, 10, 444), 333);
    EXPECT_EQ(play(one, 3, 20, 555), 555);
}

TEST(CloudSync, ABadAnswerIsAFailedCheckThatChangesNothingAndIsRetried) {
    std::string fields;
    for (int i = 0; i < 50; ++i) {
        fields += "1$.$";
    }
    const std::string good = CannedServer::http(200, "$..$" + fields + "$..$");
    // "NoRec" without the space would mean an empty cloud, which is no error. The other bodies
    // have too few fields, a byte that is not UTF-8, or a megabyte of padding; a good body under
    // status 500 does not count either.
    const std::vector<std::pair<std::string, Manner>> servers{
        {CannedServer::http(200, ""), Manner::Answer},
        {CannedServer::http(200, "NoRec "), Manner::Answer},
        {CannedServer::http(200, "$..$1$.$2$.$$..$"), Manner::Answer},
        {CannedServer::http(200, "$..$\xFF" + fields + "$..$"), Manner::Answer},
        {CannedServer::http(200, "$..$" + fields + "$..$" + std::string(1 << 20, ' ')),
         Manner::Answer},
        {CannedServer::http(500, "$..$" + fields + "$..$"), Manner::Answer},
        {good.substr(0, good.size() - 4), Manner::Answer},
        {"", Manner::Reset},
        {"", Manner::Refuse},
    };
    for (const auto& [bytes, manner] : servers) {
        // One answer is over a megabyte long, so the trace shows just its start.
        SCOPED_TRACE(bytes.substr(0, 80));
        const CannedServer server(bytes, manner);
        Player player(signedIn(server.url));
        player.wait(4900ms);
        EXPECT_EQ(player.clip("sync").frame(), kError);
        EXPECT_FALSE(player.sho().hasNeeds() || player.sho().hasPet());
        // Play stays hidden, because a failed check does not tell whether the cloud has a pet.
        EXPECT_FALSE(player.sees("cmdPlay"));
        EXPECT_EQ(pathsRequested(player).size(), 1U);
        player.wait(200ms);
        // This is another request than the one counted above: the retry comes between 4.9 and 5.1
        // seconds after the start.
        EXPECT_EQ(pathsRequested(player).size(), 1U);
    }
}

TEST(CloudSync, AHostileRecordLeavesAPetThatTheGameCouldHaveMade) {
    // A whole record, but for numbers that no game stores.
    std::string record = "$..$";
    for (int i = 0; i < 50; ++i) {
        // By field number these are soldi, xp, level, fiducia, gemme and CappelloIndossato.
        const std::map<int, const char*> hostile{{7, "1e20"}, {8, "250"}, {9, "1e308"},
                                                 {11, "500"}, {16, "-5"}, {39, "99"}};
        record += (hostile.contains(i) ? hostile.at(i) : "1") + std::string("$.$");
    }
    const CannedServer server(CannedServer::http(200, record + "$..$"));

    // An empty device takes the rest of the pet, and a newborn's numbers for those.
    Player empty(signedIn(server.url));
    empty.wait(100ms);
    openRoom(empty);
    empty.tap("barra.cmdShop");
    empty.wait(800ms);
    for (const auto& [counter, text] :
         {std::pair{"txtLevel", "1"}, {"txtSoldi", "120"}, {"txtGemme", "3"}}) {
        EXPECT_EQ(empty.clip(std::string("barra.shop.") + counter + ".txt").text(), text);
    }
    EXPECT_EQ(empty.sho().get(key::fiducia), 35);
    EXPECT_EQ(empty.sho().get(key::CappelloIndossato), 1);
    EXPECT_NO_THROW(RecordCheck().check(empty.sho(), empty.platform().clock->now()));

    // Nor is such a level ahead of a pet that has one.
    Player grown(signedIn(server.url));
    grown.wait(100ms);
    givePet(grown);
    checkAgain(grown);
    // The first start reads, the restart reads again, and the upload follows because a level of
    // 1e308 does not count as ahead.
    EXPECT_THAT(pathsRequested(grown), ElementsAre("/pmb/get.php", "/pmb/get.php", "/pmb/reg.php"));
    EXPECT_EQ(grown.sho().get(key::soldi), 120);
}

class HeldCheck : public testing::Test {
protected:
    /// Leaves the read request of a check in the room unanswered.
    HeldCheck() {
        enterWithPet(player);
        // The swap comes after the pet has entered, so that the requests of the start are answered
        // as usual and just the check begun by the tap below is held.
        replaced = std::exchange(player.platform().http, std::make_unique<HeldHttp>());
        tapInMenu(player, "cmdGuadagna");
        player.tap("barra.shop.get_.cmdLike");
    }
    /// The player's services were made with the one replaced, and still use it.
    ~HeldCheck() override { player.platform().http = std::move(replaced); }
    // The cast relies on the constructor having put a HeldHttp there. It holds until the
    // destructor puts the first one back.
    HeldHttp& http() { return static_cast<HeldHttp&>(*player.platform().http); }

    Player player{signedIn()};
    std::unique_ptr<Http> replaced;
};

TEST_F(HeldCheck, ARefusedUploadFailsAndIsNotRetriedInTheRoom) {
    player.wait(10s);
    EXPECT_EQ(player.clip("sync").y(), 850);
    // "NoRec" leads straight to the upload, and the 503 then ends the check as an error. In the
    // room no new request follows within ten seconds, unlike on the start screen.
    http().answer({200, "NoRec"});
    EXPECT_EQ(http().last.path, "/pmb/reg.php");
    http().answer({503});
    EXPECT_EQ(player.clip("sync").frame(), kError);
    player.wait(10s);
    EXPECT_FALSE(http().pending);
    EXPECT_EQ(player.clip("sync").y(), 1000);
}

TEST_F(HeldCheck, AnAnswerForTheFormerAccountStartsTheCheckAgain) {
    // The account changes while the read is still open. The "NoRec" that arrives speaks for the
    // old one, so it must not cause an upload; the new account is read first.
    player.sho().set(key::userFbID, "42");
    http().answer({200, "NoRec"});
    EXPECT_EQ(http().last.target(), "/pmb/get.php?fbid=42");
}

TEST(CloudSync, TwoGainsInOneActionMakeOneCheck) {
    Player player(signedIn());
    enterWithPet(player);
    player.sho().set(key::xp, 99);
    tapInMenu(player, "cmdGuadagna");
    player.requests();
    player.tap("barra.shop.get_.cmdLike");
    player.wait(100ms);
    // A check for each gain would show here as a second read or upload.
    EXPECT_THAT(pathsRequested(player), ElementsAre("/pmb/get.php", "/pmb/reg.php"));
    EXPECT_EQ(player.clip("sync").frame(), kDone);
}

TEST(Login, AFirstLoginStoresTheAccountAndTheEmptyCloudShowsPlay) {
    Player player(signedIn());
    EXPECT_EQ(player.clip("txtFacebook.txt").text(), "Login...");
    EXPECT_FALSE(player.sees("cmdPlay"));
    player.wait(100ms);
    EXPECT_EQ(player.clip("txtFacebook.txt").text(), "Connected!");
    EXPECT_EQ(player.clip("txtFacebookNome.txt").text(), "• Test Player •");
    EXPECT_THAT(pathsRequested(player), ElementsAre("/pmb/get.php"));
    EXPECT_TRUE(player.sees("cmdPlay"));
    EXPECT_FALSE(player.sees("testoPrimoAvvio"));

    // Another account of the same name.
    givePet(player);
    // The name stays the same, so the change can be noticed by the id alone. The login's own id
    // has to replace the 77.
    player.sho().set(key::userFbID, "77");
    checkAgain(player);
    EXPECT_EQ(player.sho().get(key::userFbID), "1001");
}

TEST(Login, WithoutALoginPlayShowsWithTheOffer) {
    for (const auto& [answer, status] : {std::pair{LoginAnswer::Cancel, "Disabled"},
                                         {LoginAnswer::Error, "Error :("},
                                         {LoginAnswer::Absent, "Disabled"}}) {
        Player player({.login = answer});
        player.wait(100ms);
        EXPECT_EQ(player.clip("txtFacebook.txt").text(), status);
        EXPECT_TRUE(player.sees("cmdPlay") && player.sees("popUpNoFacebook"));
        EXPECT_FALSE(player.sho().get(key::facebookEnabled));
        // Without an account the cloud is not asked, whatever the reason the login failed.
        EXPECT_THAT(pathsRequested(player), ElementsAre());
    }
}

TEST(Login, TheOfferOpensTheLocalSheetWhoseNameIsRemembered) {
    Player player({.login = LoginAnswer::Local});
    player.until("socialSheet.card.cmdOk", 6s);
    player.key(KeyPress::Back);
    givePet(player);
    checkAgain(player);
    EXPECT_FALSE(player.sees("socialSheet"));

    player.until("popUpNoFacebook.cmdFacebookConn", 10s);
    player.tap("popUpNoFacebook.cmdFacebookConn");
    player.until("socialSheet.card.cmdOk", 5s);
    // The spaces around the text are dropped and just the first word is stored.
    player.type(" Ada Byron ");
    player.tap("socialSheet.card.cmdOk");
    EXPECT_EQ(player.sho().get(key::userFbName), "Ada");

    // The stored name is enough for the next start, so the sheet does not open again.
    checkAgain(player);
    EXPECT_FALSE(player.sees("socialSheet"));
    EXPECT_EQ(player.clip("txtFacebook.txt").text(), "Connected!");
}

} // namespace
} // namespace dudezaru
