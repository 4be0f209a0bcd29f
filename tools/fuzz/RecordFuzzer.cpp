// Feeds server answers to the reader of the cloud record. Whatever it accepts must leave a pet that
// keeps every rule of the soak's monkey, and must, once written again, be a record that it accepts
// too.

#include "drive/PetRules.h"
#include "pet/needs/NeedRecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using namespace dudezaru;

/// The record that an empty device uploads after restoring from `answer`.
std::optional<std::string> restoredAndWritten(std::string_view answer) {
    constexpr double kNow = 1.7e12;
    std::map<std::string_view, Value> save;
    const cloud::Lookup local = [&](std::string_view name) -> const Value& { return save[name]; };

    const auto fields = cloud::fieldsOf(answer);
    if (!fields) {
        return {};
    }
    cloud::isAhead(*fields, 3, 45.66);
    const auto changes = cloud::readRecord(*fields, local, kNow);
    if (!changes) {
        return {};
    }
    // As the cloud check does, the pet gets the needs of a newborn.
    for (const SavedNeed& need : kNeeds) {
        save[need.key.name] = kNeedsAtBirth.*need.level;
    }
    for (const auto& [name, value] : *changes) {
        save[name] = value;
    }
    try {
        checkPetRules(local, kNow);
    } catch (const BrokenRule& broken) {
        std::fprintf(stderr, "the restored pet breaks a rule: %s\n", broken.what());
        std::abort();
    }
    return cloud::writeRecord(local);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto written = restoredAndWritten({reinterpret_cast<const char*>(data), size});
    if (written && !restoredAndWritten(*written)) {
        std::abort();
    }
    return 0;
}
