#pragma once

#include "platform/motion/Delay.h"
#include "platform/services/CloudDatabase.h"
#include "platform/services/Http.h"
#include "platform/services/Store.h"

#include <deque>

namespace dudezaru {

/// Sends each write as `PUT <path>.json`, one at a time and in order, until the server has taken or
/// refused it.
class QueuedDatabase final : public CloudDatabase {
public:
    static constexpr Millis kRetryWait = 30s;

    QueuedDatabase(Scheduler& scheduler, Http& http, std::filesystem::path dataFolder);

    void keepWhileOffline() override;
    void set(const Path& path, const Fields& fields) override;

private:
    struct Write {
        std::string path;
        std::string json;
    };

    void sendFirst();
    void answered(const HttpResponse& response);
    void save();

    Http& http_;
    std::filesystem::path dataFolder_;
    std::optional<Store> outbox_;
    std::deque<Write> waiting_;
    bool sending_ = false;
    Delay retry_;
};

} // namespace dudezaru
