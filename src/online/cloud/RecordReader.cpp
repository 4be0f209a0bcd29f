#include "online/cloud/CloudRecord.h"
#include "online/cloud/RecordLayout.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dudezaru::cloud {
namespace {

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

/// A number the game can have stored in `field`, or nothing.
std::optional<double> numberFor(const Field& field, std::string_view text) {
    const auto number = numberIn(text);
    if (number && field.range.holds(*number)) {
        return number;
    }
    return {};
}

/// An element's first character never ends it, since it may be a minus sign. An element that is
/// no number is 0.
std::vector<double> numbersIn(std::string_view text, std::size_t most) {
    std::vector<double> numbers;
    while (numbers.size() < most) {
        const std::size_t end = text.find(kElementEnd, 1);
        if (end == std::string_view::npos) {
            break;
        }
        numbers.push_back(numberIn(text.substr(0, end)).value_or(0));
        text.remove_prefix(end + 1);
    }
    return numbers;
}

bool stringToBoolean(std::string_view text) {
    return text == "true" || text == "1";
}

/// Element k of the list comes from number k - 1, cut to a whole number, where the game can have
/// stored that; elsewhere it stays as it was, or becomes `otherwise` if the game could not have
/// stored that either.
Value withNumbersFromOne(Value list, const Field& field, const std::vector<double>& numbers,
                         std::optional<int> otherwise = {}) {
    int place = 0;
    for (const double number : numbers) {
        Value& element = list.element(++place);
        if (const double whole = std::trunc(number); field.range.holds(whole)) {
            element = static_cast<int>(whole);
        } else if (otherwise && !field.range.holds(element.valueOr(std::nan("")))) {
            element = *otherwise;
        }
    }
    return list;
}

/// Only the models that the save record has room for; the record may carry more.
Value withOwned(Value list, const Field& field, std::string_view text) {
    const Fields flags = split(text, {&kElementEnd, 1});
    const auto flag = [&](std::size_t place) {
        return place < flags.size() && stringToBoolean(flags[place]);
    };
    const int models = std::min(field.count, field.list->last + 1);
    for (int model = 0; model < models; ++model) {
        const auto first = static_cast<std::size_t>(model);
        if (field.form == Form::Owned) {
            list.element(model) = flag(first);
            continue;
        }
        for (int tint = 0; tint < kTintsCarried; ++tint) {
            list.element(model).element(tint) =
                flag(first * kTintsCarried + static_cast<std::size_t>(tint));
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
            return numberFor(field, text).value_or(local.valueOr(field.first));
        case Form::LevelCount: {
            const double done = numberFor(field, text).value_or(local.valueOr(field.first));
            levelsDone = std::clamp(Value(done).valueOr(0), 0, kArcadeLevels);
            return levelsDone;
        }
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
            return withNumbersFromOne(local, field,
                                      numbersIn(text, static_cast<std::size_t>(field.list->last)));
        case Form::Stars: {
            std::vector<double> stars = numbersIn(text, kArcadeLevels);
            stars.resize(static_cast<std::size_t>(levelsDone));
            return withNumbersFromOne(local, field, stars, 0);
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

bool Range::holds(double number) const {
    return number >= least && number <= most && (!whole || std::floor(number) == number);
}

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
    // A level or experience that the game could not have stored is none.
    const auto theirLevel = numberFor(kFields[kLevelField], fields[kLevelField]);
    return theirLevel > level ||
           (theirLevel == level &&
            numberFor(kFields[kXpField], fields[kXpField]) > roundedToTenth(xp));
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
