#pragma once

#include "platform/motion/Scheduler.h"
#include "platform/online/WebService.h"

namespace dudezaru {

/// Answers every request from a `WebService` inside the game. No port is opened.
class InProcessHttp final : public Http {
public:
    InProcessHttp(Scheduler& scheduler, std::filesystem::path folder)
        : scheduler_(scheduler), service_(std::move(folder)) {}

    void send(HttpRequest request, Answer answer) override {
        scheduler_.after(0ms, [this, request = std::move(request), answer = std::move(answer)] {
            const HttpResponse response = service_.handle(request);
            if (answer) {
                answer(response);
            }
        });
    }

private:
    Scheduler& scheduler_;
    WebService service_;
};

} // namespace dudezaru
