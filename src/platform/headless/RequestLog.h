#pragma once

#include "platform/services/Value.h"

#include <deque>
#include <map>

namespace dudezaru {

/// Something that the game asked of the device.
struct Request {
    /// "sound", "notification", "url", …
    std::string kind;
    std::map<std::string, Value> fields;

    /// Empty if there is no such text.
    std::string text(const std::string& field) const;
};

/// The latest requests, oldest first.
class RequestLog {
public:
    void add(std::string kind, std::map<std::string, Value> fields = {});
    /// All since the last call.
    std::vector<Request> take();

private:
    std::deque<Request> requests_;
};

} // namespace dudezaru
