#pragma once

#include "platform/services/Value.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace dudezaru {

/// The SQLite file of a store: one row a key, the value as JSON.
///
/// Each start that finds the file sound copies it to NAME.good. A damaged file is never written to:
/// it becomes NAME.damaged-N, and the copy takes its place. Of a damaged log, what comes before the
/// damage is used. A file that cannot be read at all is left alone for the whole run.
class StoreFile {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    explicit StoreFile(std::filesystem::path file);
    ~StoreFile();

    Values load();
    /// Writes `keys` in one transaction. A failure is logged unless the write before failed too.
    bool write(const Values& values, const std::set<std::string>& keys);

private:
    class Database;

    /// Empties the log of a sound file and makes the spare copy.
    void secure(Database& database) const;
    /// Empty if there is no usable copy.
    Values spareValues() const;
    Values recover(const std::string& fault);
    /// ".damaged-N", with the first N that is free.
    std::string asideEnding() const;
    std::filesystem::path beside(const std::string& ending) const;

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    bool untouchable_ = false;
    bool failing_ = false;
};

} // namespace dudezaru
