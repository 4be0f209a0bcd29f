#pragma once

#include "platform/services/Value.h"

#include <functional>

/// The text form in which the server keeps a pet: "$..$", fifty fields each followed by "$.$", and
/// "$..$" again. Nothing in it is escaped.
namespace dudezaru::cloud {

/// Gives the value of a key of the save record.
using Lookup = std::function<const Value&(std::string_view)>;
/// New values for keys of the save record.
using Changes = std::vector<std::pair<std::string_view, Value>>;
using Fields = std::vector<std::string_view>;

/// What the save record lacks of the last seven fields. `now` is in milliseconds since 1970.
Changes missingDefaults(const Lookup& local, double now);
std::string writeRecord(const Lookup& local);

/// The pieces of the record in a server's answer, which must outlive them. Nothing if the answer is
/// not UTF-8, holds no record or was cut off.
std::optional<Fields> fieldsOf(std::string_view answer);
/// True if the record has the higher level, or the same level and more experience.
bool isAhead(const Fields& fields, int level, double xp);
/// Everything that a restore writes, or nothing for a record that is refused.
std::optional<Changes> readRecord(const Fields& fields, const Lookup& local, double now);

} // namespace dudezaru::cloud
