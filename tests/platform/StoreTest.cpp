/*
 * Drives a Store through a real folder and checks what a later Store on the same folder reads
 * back. Most tests go in rounds: save some values, spoil or limit the files underneath, open
 * again, then compare the values, the lines on stderr and the files moved aside. What passes from
 * one step to the next is on disk, in the database file and its "-wal" log. Helpers imitate a kill
 * and a full disk inside the test process, so no child process or real full disk is needed.
 */
#include "platform/services/Store.h"

#include "platform/FolderLock.h"
#include "platform/Folders.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace dudezaru {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The tests never store -1, so reading it back can only mean the fallback.
constexpr Key<int> kCoins{"coins", -1};
constexpr ListKey<int> kStock{"stock", -1};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// While it lives, no file can be written beyond its first 1000 bytes.
class FullDisk {
public:
    FullDisk() {
        // Ignoring the signal makes a write past the limit fail with an error instead of ending
        // the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. The hard one stays, since an unprivileged process could
        // not raise it again in the destructor.
        const rlimit full{1000, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

struct Stores : testing::Test {
    Store open() const { return {folder.path(), "save"}; }
    void save(int coins) const {
        Store store = open();
        store.set(kCoins, coins);
        store.flush();
    }
    /// Flushes each number in turn, and leaves the files as a kill would.
    void saveUntilKilled(std::initializer_list<int> coins) const {
        const TemporaryFolder snapshot;
        {
            Store store = open();
            for (const int each : coins) {
                store.set(kCoins, each);
                store.flush();
            }
            // The copy is taken while the store is still open, because closing the last connection
            // to a database normally folds the log into it and deletes the log.
            fs::copy(folder.path(), snapshot.path());
        }
        fs::copy(snapshot.path(), folder.path(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }

    TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    fs::path file = folder.path() / "save";
};

TEST_F(Stores, OnlyWhatWasFlushedComesBack) {
    const Value mixed = *Value::fromJson(R"([true,0.1,1772445600000,"è\"",null,[[]]])");
    {
        Store store = open();
        store.setValue("mixed", mixed);
        store.set(kStock, 2, 5);
        {
            // The batch holds the flush back, so no file exists yet. It must still take effect
            // afterwards, as no other flush follows; the coins set later are never flushed and
            // must be lost.
            const Store::Batch batch(store);
            store.flush();
            EXPECT_FALSE(fs::exists(file));
        }
        store.set(kCoins, 9);
    }
    const Store store = open();
    EXPECT_EQ(store.value("mixed"), mixed);
    EXPECT_EQ(store.value("stock").json(), "[null,null,5]");
    EXPECT_FALSE(store.has(kCoins));
}

TEST_F(Stores, WrongTypesAndShortListsReadAsTheirFallbacks) {
    Store store = open();
    for (const char* json : {"\"7\"", "true", "[]", "[[1]]", R"({"a":1})", "null"}) {
        store.setValue("coins", *Value::fromJson(json));
        store.setValue("stock", *Value::fromJson(json));
        EXPECT_EQ(store.get(kCoins), -1) << json;
        EXPECT_EQ(store.get(kStock, 0), -1) << json;
        EXPECT_EQ(store.get(kStock, -3, 400), -1) << json;
    }
    // A number out of range is clamped, not replaced by the fallback.
    store.setValue("coins", 1e300);
    EXPECT_EQ(store.get(kCoins), std::numeric_limits<int>::max());
}

TEST_F(Stores, ADamagedFileIsMovedAsideForTheCopyOfTheLastGoodStart) {
    int number = 0;
    save(1);
    const std::string sound = contentOf(file);
    // The last case keeps the first 4096 bytes, SQLite's header among them, so the damage shows
    // only further in.
    for (const std::string& damage :
         {std::string("not a database at all"), std::string(), sound.substr(0, sound.size() / 2),
          sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')}) {
        // Opening here finds a sound store holding 1, which becomes the copy, and then 2 is
        // written. The recovery below brings back 1, so every round starts alike.
        save(2);
        std::ofstream(file, std::ios::binary) << damage;

        CaptureStderr();
        EXPECT_EQ(open().get(kCoins), 1);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("last good start"));
        EXPECT_EQ(contentOf(file.string() + ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(Stores, WithNoGoodCopyADamagedStoreStartsAsNew) {
    std::ofstream(file) << "rubbish, but perhaps somebody's pet";
    EXPECT_FALSE(open().has(kCoins));
    save(3);
    EXPECT_EQ(open().get(kCoins), 3);
    EXPECT_THAT(contentOf(file.string() + ".damaged-1"), HasSubstr("rubbish"));
}

TEST_F(Stores, AStoreKilledWhileFirstWrittenIsEmptyAndNotDamaged) {
    // What a kill leaves between the switch to a log and the first commit.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The switch writes a header, which leaves a valid database without tables, unlike the
    // zero-length file that counts as damage above.
    sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_close(database);

    CaptureStderr();
    EXPECT_FALSE(open().has(kCoins));
    EXPECT_THAT(GetCapturedStderr(), Not(HasSubstr("damaged")));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    save(3);
    EXPECT_EQ(open().get(kCoins), 3);
}

TEST_F(Stores, AFailedFlushIsLoggedOnceAndMadeUpForByTheNext) {
    save(1);
    Store store = open();

    CaptureStderr();
    // The limit also covers the file that stderr is captured in, so the log has to fit in 1000
    // bytes.
    std::optional<FullDisk> full(std::in_place);
    store.set(kCoins, 2);
    store.flush();
    store.set(kStock, 0, 4);
    store.flush();
    full.reset();
    const std::string log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("cannot save"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_EQ(open().get(kCoins), 1);

    // Nothing was set since the failures, so this flush must still carry both 2 and 4.
    store.flush();
    EXPECT_EQ(open().get(kCoins), 2);
    EXPECT_EQ(open().get(kStock, 0), 4);
}

TEST_F(Stores, AStartOnAFullDiskReadsTheLastFlushAndSavesOnceThereIsRoom) {
    save(1);
    saveUntilKilled({2});
    std::optional<FullDisk> full(std::in_place);
    // The 2 is still in the log, and has to be read although the opening cannot write freely.
    Store store = open();
    full.reset();
    EXPECT_EQ(store.get(kCoins), 2);

    store.set(kCoins, 3);
    store.flush();
    EXPECT_EQ(open().get(kCoins), 3);
}

TEST_F(Stores, ADamagedLogIsKeptAndCostsOnlyWhatFollowsTheDamage) {
    struct Case {
        /// Of the byte that is spoilt, in parts of the log's length.
        double place;
        int coins;
    };
    const std::string logFile = file.string() + "-wal";
    int number = 0;
    // The log holds the flushes of 3, 4 and 5. Spoiling its header loses them all and leaves 2; a
    // fifth of the way in hits the flush of 3, also leaving 2; halfway hits that of 4 and leaves
    // 3.
    for (const auto& [place, coins] : {Case{0, 2}, Case{0.2, 2}, Case{0.5, 3}}) {
        save(1);
        saveUntilKilled({2});
        // A separate call, so that its opening takes 2 out of the old log and 2 outlives the loss
        // of the new one.
        saveUntilKilled({3, 4, 5});
        std::string log = contentOf(logFile);
        log.at(static_cast<std::size_t>(place * static_cast<double>(log.size()))) ^= 1;
        std::ofstream(logFile, std::ios::binary) << log;

        CaptureStderr();
        EXPECT_EQ(open().get(kCoins), coins) << place;
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("damaged")) << place;
        EXPECT_EQ(contentOf(file.string() + ".damaged-" + std::to_string(++number) + "-wal"), log);
    }

    // A flush that a kill cut short, over an older frame, is no damage.
    saveUntilKilled({5, 6});
    std::string torn = contentOf(logFile);
    // The last byte belongs to the flush of 6, with no later flush behind it, so 5 is the newest
    // whole one.
    torn.back() ^= 1;
    std::ofstream(logFile, std::ios::binary) << torn;
    CaptureStderr();
    EXPECT_EQ(open().get(kCoins), 5);
    // Nor is one that was cut short within the log's header.
    std::ofstream(logFile, std::ios::binary) << torn.substr(0, 16);
    // Sixteen bytes hold no flush, so 5 must have left the log during the opening before.
    EXPECT_EQ(open().get(kCoins), 5);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(Stores, OneGameAtATimeHasAFolder) {
    {
        const FolderLock first(folder.path());
        // Tried from the same process, so a lock that one process may take twice, such as fcntl's,
        // would not pass.
        EXPECT_THROW(FolderLock{folder.path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

} // namespace
} // namespace dudezaru
