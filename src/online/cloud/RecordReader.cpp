#include "online/cloud/CloudRecord.h"
#include "online/cloud/RecordLayout.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dudezaru::cloud {
namespace {

/// The stock lists of the save record end here.
constexpr std::size_t kLastItem = 300;

Fields split(std::string_view text, std::string_view separator) {
    Fields pieces;
    for (auto end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

/// A blank text is 0. Nothing for a text that is no finite number.
std::optional<double> numberIn(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return 0;
    }
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    double number = 0;
    const auto result = std::from_chars(text.data() + start, end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return {};
    }
    return number;
}

/// An element's first character never ends it, since it may be a minus sign.
std::vector<int> wholeNumbersIn(std::string_view text, std::size_t most) {
    std::vector<int> numbers;
    while (numbers.size() < most) {
        const std::size_t end = text.find(kElementEnd, 1);
        if (end == std::string_view::npos) {
            break;
        }
        numbers.push_back(Value(numberIn(text.substr(0, end)).value_or(0)).valueOr(0));
        text.remove_prefix(end + 1);
    }
    return numbers;
}

bool stringToBoolean(std::string_view text) {
    return text == "true" || text == "1";
}

Value withNumbersFromOne(Value list, const std::vector<int>& numbers) {
    int place = 0;
    for (const int number : numbers) {
        list.element(++place) = number;
    }
    return list;
}

Value withOwned(Value list, const Field& field, std::string_view text) {
    const Fields flags = split(text, {&kElementEnd, 1});
    std::size_t next = 0;
    const auto nextFlag = [&] { return next < flags.size() && stringToBoolean(flags[next++]); };

    for (int model = 0; model < field.count; ++model) {
        if (field.form == Form::Owned) {
            list.element(model) = nextFlag();
            continue;
        }
        for (int tint = 0; tint < kTintsCarried; ++tint) {
            list.element(model).element(tint) = nextFlag();
        }
    }
    return list;
}

/// Reads the fields of one record, in order.
struct Reader {
    double now;
    int levelsDone = 0;

    Value read(const Field& field, std::string_view text, const Value& local) {
        switch (field.form) {
        case Form::Number:
        case Form::Tenths:
            return numberIn(text).value_or(local.valueOr(field.first));
        case Form::LevelCount:
            levelsDone = static_cast<int>(
                std::clamp<double>(numberIn(text).value_or(local.valueOr(0)), 0, kArcadeLevels));
            return levelsDone;
        case Form::Time: {
            const double time = numberIn(text).value_or(local.valueOr(now));
            return time == 0 ? now : time;
        }
        case Form::Name:
            return std::string(text);
        case Form::Word:
        case Form::Flag:
            return stringToBoolean(text);
        case Form::Digit:
            return numberIn(text) == 1;
        case Form::Stock:
            return withNumbersFromOne(local, wholeNumbersIn(text, kLastItem));
        case Form::Stars: {
            std::vector<int> stars = wholeNumbersIn(text, kArcadeLevels);
            stars.resize(static_cast<std::size_t>(levelsDone));
            return withNumbersFromOne(local, stars);
        }
        case Form::Owned:
        case Form::OwnedByTint:
            return withOwned(local, field, text);
        case Form::Spare:
            break;
        }
        return {};
    }
};

} // namespace

std::optional<Fields> fieldsOf(std::string_view answer) {
    const std::size_t start = answer.find(kFrame);
    if (start == std::string_view::npos || !unicode::valid(answer)) {
        return {};
    }
    answer.remove_prefix(start + kFrame.size());
    const std::size_t end = answer.find(kFrame);
    Fields fields = split(answer.substr(0, end), kFieldEnd);

    // Without its closing frame, only a record that has all its fields is known to be whole.
    const std::size_t ended = fields.size() - 1;
    const bool whole = ended == kFields.size() || (ended == kFewestFields && fields.back().empty());
    if (end == std::string_view::npos && !whole) {
        return {};
    }
    return fields;
}

bool isAhead(const Fields& fields, int level, double xp) {
    if (fields.size() <= kLevelField) {
        return false;
    }
    const auto theirLevel = numberIn(fields[kLevelField]);
    return theirLevel > level ||
           (theirLevel == level && numberIn(fields[kXpField]) > roundedToTenth(xp));
}

std::optional<Changes> readRecord(const Fields& fields, const Lookup& local, double now) {
    if (fields.size() < kFewestFields) {
        return {};
    }
    // The empty piece after the last separator is no field.
    const std::size_t present =
        std::max(kFewestFields, fields.size() - (fields.back().empty() ? 1 : 0));

    Reader reader{now};
    Changes changes;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const Field& field = kFields[i];
        if (i >= present && field.form == Form::Number) {
            changes.emplace_back(field.key, field.first);
        } else if (field.form != Form::Spare) {
            const std::string_view text = i < present ? fields[i] : "";
            changes.emplace_back(field.key, reader.read(field, text, local(field.key)));
        }
    }
    return changes;
}

} // namespace dudezaru::cloud
