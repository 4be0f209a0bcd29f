/*
 * Writes the save record as the text that the server keeps, one field after another in the order
 * of `kFields`. The reader knows a field by its position alone, so even an empty one gets its
 * separator. Nothing is stored here: CloudSync applies what missingDefaults() returns before it
 * calls writeRecord().
 */
#include "online/cloud/CloudRecord.h"
#include "online/cloud/RecordLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace dudezaru::cloud {
namespace {

// Read back, this is no number, so a number field then keeps the reading device's value or takes a
// new pet's.
constexpr const char* kMissing = "undefined";

std::string numberText(double number) {
    if (!std::isfinite(number)) {
        return kMissing;
    }
    // Fixed notation fits in 400 characters: the largest double has 309 digits, and the smallest
    // has 324 decimals.
    std::array<char, 400> text{};
    return {text.data(),
            std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr};
}

std::string nameText(std::string name) {
    // Nothing in the record is escaped, so a `$` that could form a separator is replaced for good:
    // "Pi$a" comes back as "PiSa".
    std::ranges::replace(name, '$', 'S');
    // Between two separators, two dots alone would read as the end of the record.
    return name == ".." ? ".. " : name;
}

std::string booleanToString(const Value& value) {
    return value.valueOr(false) ? "1" : "";
}

template <class Element>
std::string listText(int count, Element element) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The mark follows the last element too: -1 and 5 give "-1-5-".
        text += element(i) + kElementEnd;
    }
    return text;
}

std::string fieldText(const Field& field, const Lookup& local) {
    const Value& value = local(field.key);
    const double number = value.valueOr(std::nan(""));
    switch (field.form) {
    case Form::Number:
    case Form::LevelCount:
    case Form::Time:
        return numberText(number);
    case Form::Tenths:
        return numberText(roundedToTenth(number));
    case Form::Name:
        return nameText(value.valueOr(kMissing));
    case Form::Word:
        if (value.missing()) {
            return kMissing;
        }
        return value.valueOr(false) ? "true" : "false";
    case Form::Digit:
        return value.valueOr(false) ? "1" : "0";
    case Form::Flag:
        return booleanToString(value);
    case Form::Stock:
        return listText(field.count,
                        [&](int i) { return std::to_string(value[i + 1].valueOr(-1)); });
    case Form::Stars:
        // With 3 levels done, only the stars of levels 1 to 3 are listed.
        return listText(std::min(local(key::lightslvl.name).valueOr(0), kArcadeLevels),
                        [&](int i) { return std::to_string(value[i + 1].valueOr(0)); });
    // Models beyond the save record's list are written as not owned.
    case Form::Owned:
        return listText(field.count, [&](int i) {
            return i <= field.list->last ? booleanToString(value[i]) : "";
        });
    case Form::OwnedByTint:
        return listText(field.count * kTintsCarried, [&](int i) {
            // Element 13 is tint 1 of model 2, since 13 / 6 is 2 and 13 % 6 is 1.
            const int model = i / kTintsCarried;
            return model <= field.list->last ? booleanToString(value[model][i % kTintsCarried])
                                             : "";
        });
    case Form::Spare:
        break;
    }
    return "1";
}

} // namespace

double roundedToTenth(double value) {
    // The double nearest 0.15 lies just below it; times 10 it rounds to 1.5, which gives 2 tenths
    // here, and the exact check below brings that back to 1.
    double tenths = std::floor(value * 10 + 0.5);
    // The product above is itself rounded, and may have reached a half that the value falls short
    // of.
    if (std::fma(value, 10, 0.5 - tenths) < 0) {
        tenths -= 1;
    }
    return tenths / 10;
}

Changes missingDefaults(const Lookup& local, double now) {
    Changes changes;
    for (const Field& field : std::span(kFields).subspan(kFewestFields)) {
        if (field.form != Form::Number && local(field.key).missing()) {
            changes.emplace_back(field.key, field.form == Form::Time ? Value(now) : Value(false));
        }
    }
    // The day decides for both: when it is missing the month is reset too, so that they stay a
    // pair.
    if (local(key::dt_videoDay.name).missing()) {
        changes.emplace_back(key::dt_videoDay.name, -1);
        changes.emplace_back(key::dt_videoMonth.name, -1);
    }
    return changes;
}

std::string writeRecord(const Lookup& local) {
    std::string record(kFrame);
    for (const Field& field : kFields) {
        record += fieldText(field, local);
        record += kFieldEnd;
    }
    return record += kFrame;
}

} // namespace dudezaru::cloud
