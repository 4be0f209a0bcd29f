#include "city/Category.h"
#include "drive/Errands.h"
#include "drive/GameMoves.h"
#include "drive/RecordCheck.h"
#include "drive/Screens.h"
#include "drive/Shortcuts.h"
#include "games/flying/FlyingSave.h"
#include "games/lights/LightsFiles.h"
#include "soak/Trials.h"

#include <csignal>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dudezaru {
namespace {

namespace fs = std::filesystem;

constexpr int kPurse = 100'000;
constexpr int kGems = 100'000;
constexpr int kCoinsPerLevel = 50;
/// It costs one coin, and a new pet has one in stock.
constexpr int kFood = 1;

/// What the game has been seen to finish. It outlives the killed process.
struct Ledger {
    int bought = 0;
    int dressed = 0;
    int solved = 0;
    /// The writes that may still succeed; 0 or less for any number.
    int writesLeft = 0;
};

/// In memory that this process shares with its children.
Ledger& ledger() {
    static auto* const kShared = new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE,
                                           MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
    return *kShared;
}

/// Stands in for SQLite's system call. The fatal write is torn in two.
ssize_t writeOrDie(int file, const void* bytes, std::size_t count, off_t place) {
    const bool fatal = --ledger().writesLeft == 0;
    const ssize_t written = pwrite(file, bytes, fatal ? count / 2 : count, place);
    if (fatal) {
        raise(SIGKILL);
    }
    return written;
}

void dieAtWrite(int number) {
    ledger().writesLeft = number;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"}) {
        system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(writeOrDie));
    }
}

void shop(Player& player) {
    buyFood(player, kFood);
    ++ledger().bought;
}

/// The shop's browser of each row of `categories()`, and the ending of its buttons' names. A
/// two-eyed pet has no monocles.
struct Browser {
    std::string_view screen;
    std::string_view ending;
};

constexpr auto kBrowsers = std::to_array<Browser>({
    {"shop-glasses", "Occh"},
    {"shop-moustaches", "Baffi"},
    {"shop-hats", "Cappello"},
    {},
    {"shop-shirts", "Maglie"},
    {"shop-jackets", "Giacche"},
    {"shop-accessories", "Accessori"},
});

/// The models owned in their own colours, but for the nothing that every pet has.
int garmentsOwned(const SaveRecord& sho) {
    int owned = 0;
    for (const Category& kind : categories()) {
        for (int model = kNoModel + 1; model <= kind.models(); ++model) {
            owned += kind.owns(sho, {model}) ? 1 : 0;
        }
    }
    return owned;
}

/// Buys with a gem the first model, in its own colours, that the pet lacks; food once it has all.
void dress(Player& player) {
    for (std::size_t row = 0; row < kCategories; ++row) {
        const Category& kind = categories()[row];
        const Browser& browser = kBrowsers.at(row);
        for (int model = kNoModel + 1; !browser.screen.empty() && model <= kind.models(); ++model) {
            if (!kind.owns(player.sho(), {model})) {
                const std::string ending(browser.ending);
                goTo(player, std::string(browser.screen));
                // Each browser opens on the first model for sale.
                for (int shown = kNoModel + 1; shown < model; ++shown) {
                    tapSoon(player, "citta.cmdAvanti" + ending);
                }
                tapSoon(player, "citta.Gem" + ending);
                ++ledger().dressed;
                return;
            }
        }
    }
    shop(player);
}

void solveLevel(Player& player) {
    solveLights(player, kArcadeSide, 0ms);
    ++ledger().solved;
}

void switchMusic(Player& player) {
    tapSoon(player, "buzzlygame.cmdMusica");
}

/// Something that the player does over and over, and that is flushed each time.
struct Chore {
    std::string_view screen;
    void (*act)(Player&);
};

constexpr auto kChores = std::to_array<Chore>({
    {"market", shop},
    {"lights-arcade", solveLevel},
    {"shop", dress},
    {"flying-paused", switchMusic},
});

/// Runs `life` in a process of its own, and returns the status of its end.
int inChild(const std::function<void()>& life) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            life();
            _exit(0);
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}\n", fault.what());
            _exit(1);
        }
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

void playUntilKilled(const Player::Options& options, const Chore& chore, int write, bool atStart) {
    constexpr int kMostChores = 200;
    if (atStart) {
        dieAtWrite(write);
    }
    Player player(options);
    goTo(player, chore.screen);
    if (!atStart) {
        dieAtWrite(write);
    }
    for (int done = 0; done < kMostChores; ++done) {
        goTo(player, chore.screen);
        chore.act(player);
    }
}

void require(bool holds, const std::string& fault) {
    if (!holds) {
        throw BrokenRule(fault);
    }
}

/// The chore that was cut short may have been saved or not. The ledger follows the store.
void settle(int& finished, int stored, const char* what) {
    require(stored == finished || stored == finished + 1,
            fmt::format("{} {} are stored, but {} were finished", stored, what, finished));
    finished = stored;
}

/// Works on a copy, so that it is the game that meets what the kill left behind.
void inspect(const fs::path& original) {
    const TemporaryFolder copy;
    const fs::path& folder = copy.path();
    fs::copy(original, folder);

    const SaveRecord sho(folder);
    require(sho.hasName(), "the pet is gone");
    RecordCheck().check(sho, 0);
    settle(ledger().bought, sho.get(key::ciboQt, kFood) - 1, "purchases");
    require(sho.get(key::soldi) ==
                kPurse - ledger().bought + kCoinsPerLevel * (sho.get(key::level) - 1),
            "a purchase is stored by half");
    const int garments = garmentsOwned(sho);
    settle(ledger().dressed, garments, "garments");
    require(sho.get(key::gemme) == kGems - garments, "a garment is stored by half");

    const LightsFiles lights(folder);
    settle(ledger().solved, lights.lvl() - 1, "solved levels");
    for (int level = 1; level < lights.lvl(); ++level) {
        require(lights.stars(level) > 0, "a solved level has lost its stars");
    }

    // Either position of its switch is right, but its store must be sound like the others.
    const FlyingSave flying(folder);
    for (const fs::path& file : fs::directory_iterator(folder)) {
        require(file.string().find(".damaged") == std::string::npos,
                "a store is damaged: " + file.filename().string());
    }
}

} // namespace

void tryKills(std::uint64_t seed, int kills) {
    const TemporaryFolder folder;
    const Player::Options options{.data = folder.path(), .seed = seed};
    ledger() = {};
    const auto prepare = [&] {
        Player player(options);
        givePet(player);
        player.sho().set(key::soldi, kPurse);
        player.sho().set(key::gemme, kGems);
        player.sho().flush();
    };
    require(inChild(prepare) == 0, "the pet could not be made");

    Random random(seed);
    for (int kill = 1; kill <= kills; ++kill) {
        const Chore& chore = kChores.at(static_cast<std::size_t>(kill) % kChores.size());
        const int write = random.between(1, 40);
        const bool atStart = random.chance(0.2);
        try {
            const int status = inChild([&] { playUntilKilled(options, chore, write, atStart); });
            require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game was not killed");
            inspect(folder.path());
        } catch (const BrokenRule& fault) {
            throw BrokenRule(fmt::format("seed {}, kill {}: {}", seed, kill, fault.what()));
        }
    }
    fmt::print("seed {}: {} kills, between which {} purchases of food, {} of clothes and {} solved "
               "levels were kept\n",
               seed, kills, ledger().bought, ledger().dressed, ledger().solved);
}

} // namespace dudezaru
