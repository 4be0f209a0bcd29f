/*
 * Holds a save record to its bounds and throws at the first value that breaks one. The needs come
 * first, then the cloud layout's fields that have a key, and last the whole record is written as
 * text, parsed and read back. The helpers keep no state: they fetch values through the lookup, and
 * a failed test leaves through `require`, which names the key, the value and the fault.
 */
#include "drive/PetRules.h"

#include "online/cloud/RecordLayout.h"
#include "pet/needs/NeedRecord.h"

#include <cmath>

namespace dudezaru {
namespace {

void require(bool holds, std::string_view key, const Value& value, const std::string& fault) {
    if (!holds) {
        throw BrokenRule(std::string(key) + " is " + value.json() + ", which " + fault);
    }
}

std::string rangeText(const cloud::Range& range) {
    const auto text = [](double number) {
        // Below 1e15 the cast fits and drops the decimals, so 100 does not read as 100.000000; a
        // bound of 2.5 would read as 2.
        return std::abs(number) < 1e15 ? std::to_string(static_cast<long long>(number))
                                       : std::to_string(number);
    };
    return (range.whole ? "is no whole number from " : "is no number from ") + text(range.least) +
           " to " + text(range.most);
}

void checkNeeds(const cloud::Lookup& sho) {
    for (const SavedNeed& need : kNeeds) {
        const std::string_view key = need.key.name;
        const Value& value = sho(key);
        // A need without a number becomes NaN and fails the finite test, so here, unlike in
        // `checkField`, a missing value breaks the rule.
        const double number = value.valueOr(std::nan(""));
        require(std::isfinite(number), key, value, "is not finite");
        require(number >= kLeastNeeds.*need.level && number <= kMostNeeds.*need.level, key, value,
                "is beyond what care can reach");
    }
}

/// Missing numbers and elements are left to the other rules.
void checkField(const cloud::Field& field, const Value& value) {
    const std::string fault = field.range.least == 0 && field.range.most == cloud::kMostInt
                                  ? "is no balance"
                                  : rangeText(field.range);
    const auto check = [&](const Value& number) {
        require(number.missing() || field.range.holds(number.valueOr(std::nan(""))), field.key,
                value, fault);
    };
    switch (field.form) {
    case cloud::Form::Number:
    case cloud::Form::Tenths:
    case cloud::Form::LevelCount:
        check(value);
        break;
    case cloud::Form::Stock:
    case cloud::Form::Stars:
        for (const Value& element : value.list()) {
            check(element);
        }
        break;
    default:
        break;
    }
}

void checkCloudRecord(const cloud::Lookup& sho, double now) {
    const std::string text = cloud::writeRecord(sho);
    const auto fields = cloud::fieldsOf(text);
    // The order matters: `*fields` may be read only once the parse has given something.
    require(fields && cloud::readRecord(*fields, sho, now), "the cloud record", text,
            "cannot be read back");
}

} // namespace

void checkPetRules(const cloud::Lookup& sho, double now) {
    checkNeeds(sho);
    for (const cloud::Field& field : cloud::kFields) {
        if (!field.key.empty()) {
            checkField(field, sho(field.key));
        }
    }
    checkCloudRecord(sho, now);
}

} // namespace dudezaru
