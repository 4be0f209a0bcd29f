#pragma once

#include "online/cloud/CloudRecord.h"

#include <stdexcept>

namespace dudezaru {

/// The game has done what it must never do.
class BrokenRule : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the values of a save record that has a pet to the rules of the game: each need, balance,
/// level, model and count is one that the game's own rules can reach, and the record can be
/// written for the cloud and read back. `now` is in milliseconds since 1970. Throws `BrokenRule`.
void checkPetRules(const cloud::Lookup& sho, double now);

} // namespace dudezaru
