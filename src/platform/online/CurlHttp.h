#pragma once

#include "platform/motion/Delay.h"
#include "platform/services/Http.h"

#include <list>
#include <memory>

namespace dudezaru {

/// HTTP and HTTPS through libcurl, on the game's thread but never waiting there. Certificates are
/// verified, and redirections are not followed.
class CurlHttp final : public Http {
public:
    struct Options {
        /// Such as "https://example.org", without a closing slash.
        std::string server;
        /// For a virtual clock: no game time passes until every request is answered.
        bool holdClock = false;
        /// Real time, for the whole of a request.
        std::chrono::milliseconds timeLimit = 15s;
        /// A PEM file of the certificates to trust; empty for those of the system.
        std::string authorities{};
    };

    /// A longer answer counts as none.
    static constexpr std::size_t kLongestAnswer = 1U << 20U;

    CurlHttp(Scheduler& scheduler, Options options);
    ~CurlHttp() override;

    void send(HttpRequest request, Answer answer) override;

private:
    struct Curl;
    struct Transfer;

    void poll();
    void deliverFinished();

    Options options_;
    std::unique_ptr<Curl> curl_;
    std::list<Transfer> transfers_;
    Delay nextPoll_;
};

} // namespace dudezaru
