#pragma once

#include "drive/PetRules.h"
#include "state/SaveRecord.h"

namespace dudezaru {

/// Holds the save record to its rules. Each check throws `BrokenRule`.
class RecordCheck {
public:
    /// A pet is never lost, keeps to `checkPetRules`, and all can be written and read back as a
    /// store does it. `now` is in milliseconds since 1970.
    void check(const SaveRecord& sho, double now);
    /// Flushes the record, and compares it with what its file in `folder` then holds.
    static void checkFile(SaveRecord& sho, const std::filesystem::path& folder);

private:
    /// The record at the last check: only what differs from it is written and read again.
    Store::Values checked_;
    bool hadPet_ = false;
};

} // namespace dudezaru
