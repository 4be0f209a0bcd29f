/*
 * Compares the save record with the values that passed last time and puts those that differ
 * through JSON and back; the pet rules then run once, with access to every key, and only if
 * something changed.
 */
#include "drive/RecordCheck.h"

#include <utility>

namespace dudezaru {
namespace {

void require(bool holds, std::string_view key, const Value& value, const char* fault) {
    if (!holds) {
        throw BrokenRule(std::string(key) + " is " + value.json() + ", which " + fault);
    }
}

} // namespace

void RecordCheck::check(const SaveRecord& sho, double now) {
    if (std::exchange(hadPet_, sho.hasPet()) && !sho.hasPet()) {
        throw BrokenRule("the pet is gone");
    }
    bool changed = false;
    for (const auto& [key, value] : sho.values()) {
        if (Value& before = checked_[key]; before != value) {
            require(Value::fromJson(value.json()) == value, key, value, "cannot be read back");
            // Stored only after it has passed, so that a value that cannot be read back fails
            // again at the next check.
            before = value;
            changed = true;
        }
    }
    if (changed && sho.hasPet()) {
        checkPetRules([&](std::string_view key) -> const Value& { return sho.value(key); }, now);
    }
}

void RecordCheck::checkFile(SaveRecord& sho, const std::filesystem::path& folder) {
    sho.flush();
    const SaveRecord stored(folder);
    for (const auto& [key, value] : sho.values()) {
        require(stored.value(key) == value, key, value, "is not what the file holds");
    }
}

} // namespace dudezaru
