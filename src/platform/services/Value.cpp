/*
 * Converts a `Value` to and from JSON text, and reads it with a fallback where the type or index
 * does not fit. `fromJson` parses the text and hands the tree to `converted`; `json` visits the
 * data with `Writer`, which calls `json` again for the elements of a list.
 */
#include "platform/services/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace dudezaru {
namespace {

std::optional<Value> converted(const nlohmann::json& json, int depth) {
    constexpr int kDeepest = 16;
    // The limit bounds the recursion. One element nested deeper makes the whole text fail, as the
    // empty result passes up through each level.
    if (depth > kDeepest) {
        return std::nullopt;
    }
    if (json.is_object()) {
        return Value::List{};
    }
    if (json.is_array()) {
        Value::List list;
        list.reserve(json.size());
        for (const auto& element : json) {
            auto value = converted(element, depth + 1);
            if (!value) {
                return std::nullopt;
            }
            list.push_back(std::move(*value));
        }
        return list;
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

/// Whole numbers are written without a fraction.
struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(double number) const {
        // Below 2^53 `llround` is exact: 3.0 gives "3", while 0.5 gives "0.5". NaN and infinity
        // fail this test, and the library writes them as null.
        const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
        return whole ? std::to_string(std::llround(number)) : nlohmann::json(number).dump();
    }
    std::string operator()(const std::string& text) const {
        // Broken UTF-8 becomes a replacement character; by default `dump` would throw, and the
        // store's write would fail.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string operator()(const Value::List& list) const {
        std::string text = "[";
        for (const Value& element : list) {
            text.append(text.size() > 1 ? "," : "").append(element.json());
        }
        return text + ']';
    }
};

} // namespace

bool Value::valueOr(bool fallback) const {
    const auto* flag = std::get_if<bool>(&data_);
    return flag != nullptr ? *flag : fallback;
}

int Value::valueOr(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a double out of range: 1e12 gives
    // 2147483647.
    return static_cast<int>(
        std::clamp<double>(valueOr(static_cast<double>(fallback)), Limits::min(), Limits::max()));
}

double Value::valueOr(double fallback) const {
    const auto* number = std::get_if<double>(&data_);
    return number != nullptr && std::isfinite(*number) ? *number : fallback;
}

std::string Value::valueOr(const char* fallback) const {
    const auto* text = std::get_if<std::string>(&data_);
    return text != nullptr ? *text : fallback;
}

const Value::List& Value::list() const {
    static const List kNone;
    const auto* elements = std::get_if<List>(&data_);
    return elements != nullptr ? *elements : kNone;
}

const Value& Value::operator[](int index) const {
    static const Value kMissing;
    // A negative index turns into a huge one, so one comparison covers both ends.
    const auto place = static_cast<std::size_t>(index);
    return place < list().size() ? list()[place] : kMissing;
}

Value& Value::element(int index) {
    if (!std::holds_alternative<List>(data_)) {
        data_.emplace<List>();
    }
    auto& elements = std::get<List>(data_);
    const auto place = static_cast<std::size_t>(std::max(index, 0));
    // Growing fills the gap with missing values and may move the elements, so earlier references
    // into this list can dangle.
    elements.resize(std::max(elements.size(), place + 1));
    return elements[place];
}

std::string Value::json() const {
    return std::visit(Writer{}, data_);
}

std::optional<Value> Value::fromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    return json.is_discarded() ? std::nullopt : converted(json, 0);
}

} // namespace dudezaru
