#include "platform/headless/RequestLog.h"

namespace dudezaru {

std::string Request::text(const std::string& field) const {
    const auto found = fields.find(field);
    return found != fields.end() ? found->second.valueOr("") : "";
}

void RequestLog::add(std::string kind, std::map<std::string, Value> fields) {
    // A long run that never looks at its log must not grow.
    constexpr std::size_t kMostKept = 10000;
    if (requests_.size() == kMostKept) {
        requests_.pop_front();
    }
    requests_.push_back({std::move(kind), std::move(fields)});
}

std::vector<Request> RequestLog::take() {
    std::vector<Request> taken(requests_.begin(), requests_.end());
    requests_.clear();
    return taken;
}

} // namespace dudezaru
