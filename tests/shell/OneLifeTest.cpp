/*
 * Takes one pet through its whole life by real input, from birth, care, a night alone and illness
 * to shopping, games, growing up and a move to another device. The steps are methods of a fixture
 * that share one player, and each goes on from the record that the step before it left, so their
 * order matters: the hat looked for on the second device, for instance, is bought in the shopping
 * step. Most effects are measured by reading a number in the record before and after a deed.
 */
#include "drive/Errands.h"
#include "drive/GameMoves.h"
#include "drive/Pilots.h"
#include "drive/Screens.h"
#include "support/Playing.h"

#include <algorithm>

namespace dudezaru {
namespace {

/// One pet from its first start to a second device. Nothing here writes to the record.
class OneLife : public testing::Test {
protected:
    // The fallback of -1 counts as a number in change(): a key that goes from no value to 1 is
    // reported as a change of 2.
    double saved(std::string_view key) const { return sho().value(key).valueOr(-1.0); }
    const SaveRecord& sho() const { return player_.sho(); }

    /// By how much `deed` changes a number in the record.
    double change(std::string_view key, const std::function<void()>& deed) const {
        const double before = saved(key);
        deed();
        return saved(key) - before;
    }

    /// Rubs the pet's face with whatever `path` is.
    void rubWith(const std::string& path) {
        // Waits up to a second for the clip to appear. It is then held down through 12 strokes
        // between x 290 and x 350, and released only at the end, so that the strokes make one
        // drag.
        player_.until(path, 1s);
        player_.press(player_.reach(path));
        for (int stroke = 0; stroke < 12; ++stroke) {
            player_.slide({stroke % 2 == 0 ? 290.0 : 350.0, 600}, 8);
        }
        player_.release();
        player_.wait(1s);
    }

    bool askedFor(const std::string& kind) {
        // Counts among the requests that the player hands over here. Callers fetch and drop the
        // earlier ones before the deed, so that an old request cannot answer for a new one.
        return std::ranges::count(player_.requests(), kind, &Request::kind) > 0;
    }

    void beBorn() {
        goTo(player_, "mayor");
        EXPECT_FALSE(sho().hasPet());
        goTo(player_, "naming");
        player_.type("Mimi");
        tapSoon(player_, "popUpNome.cmdSi");
        EXPECT_EQ(sho().get(key::nome), "Mimi");
    }

    void beCaredFor() {
        EXPECT_GT(change("fame", [&] { feed(player_, 3); }), 14);
        goTo(player_, "bathroom");
        player_.wait(3s);
        EXPECT_GT(change("igiene", [&] { rubWith("sapone"); }), 2);
        goTo(player_, kHome);
        EXPECT_GT(change("felicita", [&] { rubWith("Pomberl.corpo"); }), 2);
        rock(player_, 8);
        EXPECT_TRUE(sho().get(key::dormendo));
        // The 20 seconds count as sleep because rocking has just set dormendo. Shaking must then
        // clear it again.
        EXPECT_GT(change("energia", [&] { player_.wait(20s); }), 2);
        shake(player_);
        EXPECT_FALSE(sho().get(key::dormendo));
    }

    void spendANightAlone() {
        goTo(player_, kHome);
        player_.requests();
        // Ten hours away must cost more than 40 points of fame, and the notification must have
        // been asked for during the same absence.
        EXPECT_LT(change("fame", [&] { stayAway(player_, 10h); }), -40);
        EXPECT_TRUE(askedFor("notification"));
        goTo(player_, "toilet");
        goTo(player_, kHome);
        EXPECT_LT(saved("bagno"), 1);
    }

    void fallIllAndBeCured() {
        goTo(player_, "ill");
        // Which illness comes is left open: medicine 3 is given when malato is set and 4
        // otherwise. Either way both flags must be clear afterwards.
        giveMedicine(player_, sho().get(key::malato) ? 3 : 4);
        EXPECT_FALSE(sho().get(key::malato) || sho().get(key::malato2));
        EXPECT_GT(saved("salute"), 99);
    }

    void goShopping() {
        buyFood(player_, 8);
        EXPECT_EQ(sho().get(key::ciboQt, 8), 1);
        goTo(player_, "shop-hats");
        tapSoon(player_, "citta.cmdCompraCappello");
        // Buying puts the hat on at once, as nothing is tapped in the wardrobe before this check.
        // One step forward there and a tap to wear then give hat 1.
        EXPECT_EQ(sho().get(key::CappelloIndossato), 2);

        goTo(player_, "wardrobe-hats");
        tapSoon(player_, "guardaroba.cmdAvantiCappello");
        tapSoon(player_, "guardaroba.cmdIndossaCappello");
        EXPECT_EQ(sho().get(key::CappelloIndossato), 1);

        goTo(player_, "look-colour");
        // The next colour may have a lower number, so any difference will do.
        EXPECT_NE(change("pmbColore", [&] { tapSoon(player_, "popMedicina.cmdAvanti"); }), 0);
    }

    void playEveryGame() {
        // A map runs in the order of its keys, so the games are played from car-race to mole-match
        // and not as written here.
        const std::map<std::string, std::function<void()>> games{
            {"mole-match", [&] { whackMoles(player_); }},
            {"lights-arcade", [&] { solveLights(player_, 5); }},
            {"flying-flight", [&] { flyTo(player_, 4); }},
            {"car-race", [&] { dodgeTraffic(player_, 20s); }},
        };
        for (const auto& [screen, play] : games) {
            goTo(player_, screen);
            play();
            // The measure starts after play() has returned, so the soldi must be paid on the way
            // home.
            EXPECT_GT(change("soldi", [&] { goTo(player_, kHome); }), 0) << screen;
        }
    }

    void growUpAndPose() {
        EXPECT_EQ(change("level", [&] { goTo(player_, "level-up"); }), 1);
        goTo(player_, "photo");
        player_.requests();
        tapSoon(player_, "corniceFoto.cmdRoll");
        player_.wait(3s);
        EXPECT_TRUE(askedFor("share"));
    }

    void moveToANewDevice() {
        // Every start brings the cloud up to date.
        goTo(player_, "start");
        player_.wait(5s);
        const TemporaryFolder folder;
        // Only the server folder goes over, so the second device can know the pet from the cloud
        // alone. Without copy options, files directly in the folder are copied but subfolders are
        // not filled.
        std::filesystem::copy(player_.platform().dataFolder / "server", folder.path() / "server");

        Player other({.data = folder.path(), .seed = 2, .login = LoginAnswer::Accept});
        goTo(other, kHome);
        for (const char* key : {"nome", "level", "soldi", "gemme", "pmbColore", "pmbForma",
                                "hsmedium", "carRecord", "lightslvl"}) {
            // Compared as JSON, so that one line serves text, numbers and whole lists.
            EXPECT_EQ(other.sho().value(key).json(), sho().value(key).json()) << key;
        }
        // Hat 2 was bought but is no longer worn, so this shows that possessions come over as well
        // as what is in use.
        EXPECT_TRUE(other.sho().get(key::CappelliPosseduti, 2));
    }

    Player player_{{.login = LoginAnswer::Accept}};
};

TEST_F(OneLife, FromAnEmptyFolderToASecondDevice) {
    beBorn();
    beCaredFor();
    spendANightAlone();
    fallIllAndBeCured();
    goShopping();
    playEveryGame();
    growUpAndPose();
    moveToANewDevice();
}

} // namespace
} // namespace dudezaru
