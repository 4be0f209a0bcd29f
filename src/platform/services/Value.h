#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dudezaru {

/// What a store keeps under a key: nothing, a flag, a number, a text or a list of values.
class Value {
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(double number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(List list) : data_(std::move(list)) {}

    bool operator==(const Value&) const = default;

    bool missing() const { return std::holds_alternative<std::monostate>(data_); }

    /// The value, or `fallback` if it is of another type or no finite number. A whole number is
    /// cut toward zero and held within the range of `int`.
    bool valueOr(bool fallback) const;
    int valueOr(int fallback) const;
    double valueOr(double fallback) const;
    std::string valueOr(const char* fallback) const;

    /// Empty if the value is no list.
    const List& list() const;
    /// Missing if the value is no list or has no such element.
    const Value& operator[](int index) const;
    /// The element to write to. Makes the value a list that is long enough; `index` is 0 or more.
    Value& element(int index);

    std::string json() const;
    /// Nothing for a text that is not JSON. An object, which no key has, becomes an empty list.
    static std::optional<Value> fromJson(std::string_view text);

private:
    std::variant<std::monostate, bool, double, std::string, List> data_;
};

} // namespace dudezaru
