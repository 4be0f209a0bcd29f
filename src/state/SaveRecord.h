#pragma once

#include "state/Keys.h"

namespace dudezaru {

/// The one store of the pet and the player, read and written with the keys of `state/Keys.h`.
class SaveRecord : public Store {
public:
    static constexpr const char* kName = "pmbdata_t4_DdsUS.vso";

    explicit SaveRecord(const std::filesystem::path& folder) : Store(folder, kName) {}

    /// What every start does to the record: the defaults of a first start, the switches that a stay
    /// in the background left off, and the catalogue.
    void prepareForStart();

    /// False until a birth or a restore; until then every start is a first start.
    bool hasNeeds() const { return has(key::felicita); }
    bool hasPet() const { return has(key::xp); }
    bool hasName() const;
    /// In days, 1 on the day of birth and when the birth time is unknown. `now` is in milliseconds
    /// since 1970.
    int eta(double now) const;

private:
    void writeDefaults();
};

} // namespace dudezaru
