#pragma once

#include "state/SaveRecord.h"

#include <stdexcept>

namespace dudezaru {

/// The game has done what it must never do.
class BrokenRule : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the save record to its rules. Each check throws `BrokenRule`.
class RecordCheck {
public:
    /// The needs are finite, no balance is negative, a pet is never lost, and all can be written
    /// and read back, as a store and as the cloud do it. `now` is in milliseconds since 1970.
    void check(const SaveRecord& sho, double now);
    /// Flushes the record, and compares it with what its file in `folder` then holds.
    static void checkFile(SaveRecord& sho, const std::filesystem::path& folder);

private:
    /// The record at the last check: only what differs from it is written and read again.
    Store::Values checked_;
    bool hadPet_ = false;
};

} // namespace dudezaru
