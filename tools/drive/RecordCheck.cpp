#include "drive/RecordCheck.h"

#include "online/cloud/CloudRecord.h"
#include "pet/needs/NeedRecord.h"

#include <cmath>
#include <utility>

namespace dudezaru {
namespace {

void require(bool holds, std::string_view key, const Value& value, const char* fault) {
    if (!holds) {
        throw BrokenRule(std::string(key) + " is " + value.json() + ", which " + fault);
    }
}

/// Not a number unless the key holds a finite one.
double numberIn(const SaveRecord& sho, std::string_view key) {
    return sho.value(key).valueOr(std::nan(""));
}

void checkPet(const SaveRecord& sho) {
    for (const SavedNeed& need : kNeeds) {
        const std::string_view key = need.key.name;
        require(std::isfinite(numberIn(sho, key)), key, sho.value(key), "is not finite");
    }
    for (const std::string_view key : {key::soldi.name, key::gemme.name, key::xp.name}) {
        require(numberIn(sho, key) >= 0, key, sho.value(key), "is no balance");
    }
}

void checkCloudRecord(const SaveRecord& sho, double now) {
    const cloud::Lookup local = [&](std::string_view key) -> const Value& {
        return sho.value(key);
    };
    const std::string text = cloud::writeRecord(local);
    const auto fields = cloud::fieldsOf(text);
    require(fields && cloud::readRecord(*fields, local, now), "the cloud record", text,
            "cannot be read back");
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
            before = value;
            changed = true;
        }
    }
    if (changed && sho.hasPet()) {
        checkPet(sho);
        checkCloudRecord(sho, now);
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
