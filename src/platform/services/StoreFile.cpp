/*
 * Keeps a store's values in a SQLite file and copes with damage to it. `load` opens the file for
 * writing, checks it and reads it whole; damage leads to `recover`, which moves it aside and puts
 * the spare copy in its place, while other errors lead to a second, read-only attempt. The
 * exception's type makes this choice: `Damaged` condemns the content, anything else does not.
 * `load` must run before `write`, since it may set `untouchable_`, which makes every later write
 * of the run fail.
 */
#include "platform/services/StoreFile.h"

#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/services/WriteAheadLog.h"

#include <glib.h>
#include <sqlite3.h>
#include <utility>

namespace dudezaru {
namespace {

namespace fs = std::filesystem;

/// The file's content is wrong. Any other error says nothing about the content.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sound file without the table, as a kill during the very first write leaves it.
class Tableless : public Damaged {
public:
    using Damaged::Damaged;
};

// Where the lookup itself fails, as in a folder that may not be searched, the file counts as
// present. Taken for missing, it would make the game start as new although its data is still
// there.
bool present(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error) || (error && error != std::errc::not_a_directory);
}

} // namespace

class StoreFile::Database {
public:
    Database(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        // The handle is kept before the check, as SQLite usually hands one over even when opening
        // fails: it holds the error message and must be closed.
        handle_.reset(opened);
        check(result);
    }

    /// For reading where SQLite cannot make or grow its side files.
    static Database withoutWriting(const fs::path& file) {
        const Handle<gchar, g_free> uri(
            g_filename_to_uri(fs::absolute(file).c_str(), nullptr, nullptr));
        // `immutable` makes SQLite ignore a log, so it serves only where there is none; otherwise
        // changes still in the log would be missed.
        const bool logged = present(file.string() + "-wal");
        Database database(std::string(uri.get()) + (logged ? "?vfs=unix-none" : "?immutable=1"),
                          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        // This keeps the log's index in memory.
        database.run("PRAGMA locking_mode = EXCLUSIVE");
        return database;
    }

    Values read() {
        // Closing must not pour the log into a file that turns out to be damaged.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const Statement verdict = prepare("PRAGMA integrity_check(1)");
        if (!step(verdict) || text(verdict, 0) != "ok") {
            throw Damaged("it fails the integrity check");
        }
        if (!step(prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store'"))) {
            throw Tableless("it holds no table");
        }
        Values values;
        for (const Statement rows = prepare("SELECT key, value FROM store"); step(rows);) {
            auto value = Value::fromJson(text(rows, 1));
            if (!value) {
                throw Damaged("the value of a key cannot be read");
            }
            values.emplace(text(rows, 0), std::move(*value));
        }
        return values;
    }

    /// Pours the log into the file, and returns the number of its sound frames.
    int checkpoint(int mode) const {
        int frames = 0;
        check(sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, mode, &frames, nullptr));
        return std::max(frames, 0);
    }

    void copyTo(const fs::path& file) {
        const fs::path draft = file.string() + ".new";
        // `VACUUM INTO` refuses a file that has content, such as a draft left by a killed run. The
        // rename comes last, so the old copy stays until the new one is whole.
        fs::remove(draft);
        run("VACUUM INTO ?", {draft.string()});
        fs::rename(draft, file);
    }

    void write(const Values& values, const std::set<std::string>& keys) {
        // The journal mode cannot change inside a transaction, so it is set before `BEGIN`. With
        // WAL and NORMAL a power cut may undo the last commits but does not corrupt the file.
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = NORMAL");
        run("BEGIN IMMEDIATE");
        run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const std::string& key : keys) {
            run("INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                {key, values.at(key).json()});
        }
        run("COMMIT");
    }

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    void check(int result) const {
        // A full disk or a locked file gives SQLITE_FULL or SQLITE_BUSY, which ends in the plain
        // error below, so that a sound file is not moved aside.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw Damaged(sqlite3_errmsg(handle_.get()));
        }
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(handle_.get()));
        }
    }

    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool step(const Statement& statement) const {
        const int result = sqlite3_step(statement.get());
        check(result);
        return result == SQLITE_ROW;
    }

    void run(const char* sql, const std::vector<std::string>& parameters = {}) const {
        const Statement statement = prepare(sql);
        int index = 0;
        for (const std::string& parameter : parameters) {
            // SQLite numbers parameters from 1. The null destructor means that the text is not
            // copied, so `parameters` must outlive the step.
            sqlite3_bind_text(statement.get(), ++index, parameter.c_str(), -1, nullptr);
        }
        step(statement);
    }

    static std::string text(const Statement& row, int column) {
        const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return letters != nullptr ? letters : "";
    }

    // `sqlite3_close` refuses while a statement lives; statements are locals of the methods here,
    // so they are gone by then.
    Handle<sqlite3, sqlite3_close> handle_;
};

StoreFile::StoreFile(fs::path file) : file_(std::move(file)) {}

StoreFile::~StoreFile() = default;

fs::path StoreFile::beside(const std::string& ending) const {
    return file_.string() + ending;
}

std::string StoreFile::asideEnding() const {
    for (int number = 1;; ++number) {
        std::string ending = ".damaged-" + std::to_string(number);
        // `secure` may set a log aside alone, so either name makes a number taken: with just
        // NAME.damaged-1-wal there, the ending is ".damaged-2".
        if (!present(beside(ending)) && !present(beside(ending + "-wal"))) {
            return ending;
        }
    }
}

StoreFile::Values StoreFile::load() {
    if (!present(file_)) {
        return present(beside(".good")) ? recover("it is missing") : Values{};
    }
    try {
        Database database(file_, SQLITE_OPEN_READWRITE);
        Values values = database.read();
        // Only a file that has passed `read` gets this far, so a damaged one does not replace the
        // good copy.
        secure(database);
        return values;
    } catch (const Tableless& fault) {
        // Without a good copy nothing was ever saved in it, and the next write makes the table.
        return present(beside(".good")) ? recover(fault.what()) : Values{};
    } catch (const Damaged& fault) {
        return recover(fault.what());
    } catch (const std::exception&) {
        // The disk may be full or the folder read-only, which the next way does not mind.
    }
    try {
        return Database::withoutWriting(file_).read();
    } catch (const std::exception& fault) {
        log::error(file_.string() + " cannot be read and is left alone: " + fault.what());
        // The spare values may be older than the file's, so saving them over it could lose data.
        untouchable_ = true;
        return spareValues();
    }
}

void StoreFile::secure(Database& database) const {
    try {
        // With the log poured into the file, damage to a later log costs one run at most.
        if (logIsDamaged(beside("-wal"), database.checkpoint(SQLITE_CHECKPOINT_PASSIVE))) {
            const fs::path aside = beside(asideEnding() + "-wal");
            log::warning("the log of " + file_.string() + " is damaged and goes aside to " +
                         aside.filename().string() + "; the latest changes are lost");
            // The copy must come before the truncating checkpoint, which empties the log. If
            // copying fails, the exception skips that checkpoint.
            fs::copy_file(beside("-wal"), aside);
        }
        database.checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
        database.copyTo(beside(".good"));
    } catch (const std::exception& fault) {
        log::warning("no spare copy of " + file_.string() + " was made: " + fault.what());
    }
}

StoreFile::Values StoreFile::spareValues() const {
    try {
        return Database::withoutWriting(beside(".good")).read();
    } catch (const std::exception&) {
        return {};
    }
}

StoreFile::Values StoreFile::recover(const std::string& fault) {
    std::string report = file_.string() + " is damaged (" + fault + ")";
    Values values = spareValues();
    try {
        const std::string aside = asideEnding();
        // An old log must not stay beside the file that takes this place, as SQLite could apply it
        // there. The shared ending keeps the damaged file and its log a pair: NAME.damaged-1 and
        // NAME.damaged-1-wal.
        for (const std::string part : {"-wal", "-shm", ""}) {
            if (present(beside(part))) {
                fs::rename(beside(part), beside(aside + part));
            }
        }
        if (present(beside(aside))) {
            report += " and was moved aside to " + beside(aside).filename().string();
        }
        if (!values.empty()) {
            // A kill during a copy straight to the final name could leave half a file there; the
            // rename puts a whole one in place. Without values nothing is put back, and the next
            // write creates the file.
            fs::copy_file(beside(".good"), beside(".new"), fs::copy_options::overwrite_existing);
            fs::rename(beside(".new"), file_);
        }
    } catch (const fs::filesystem_error& error) {
        report += std::string("; it cannot be replaced: ") + error.what();
        untouchable_ = true;
    }
    log::warning(report + (values.empty() ? "; with no good copy, the game starts as new"
                                          : "; the copy from the last good start takes its place"));
    return values;
}

bool StoreFile::write(const Values& values, const std::set<std::string>& keys) {
    try {
        if (untouchable_) {
            throw std::runtime_error("it could not be read at the start");
        }
        if (!database_) {
            fs::create_directories(file_.parent_path());
            database_ =
                std::make_unique<Database>(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        }
        database_->write(values, keys);
        failing_ = false;
    } catch (const std::exception& fault) {
        // Closing rolls the transaction back, and the next write begins afresh.
        database_.reset();
        // Only the first of a row of failures is logged; a successful write clears `failing_`. The
        // false result makes `Store::flush` keep its changed keys for the next try.
        if (!std::exchange(failing_, true)) {
            log::error("cannot save " + file_.string() + ": " + fault.what());
        }
    }
    return !failing_;
}

} // namespace dudezaru
