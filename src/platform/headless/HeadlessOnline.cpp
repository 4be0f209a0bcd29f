/*
 * Fits a platform with online services whose use can be read back from a log. HTTP requests are
 * noted and then passed on to the real connection, while the scripted social network gives the
 * answer chosen beforehand. Those answers come through the scheduler after 0 ms, not inside the
 * call that asked, so they need the game's time to advance. `http` has to be in place before the
 * social network, which takes a reference to it when built.
 */
#include "platform/headless/HeadlessOnline.h"

#include "platform/online/GstCamera.h"
#include "platform/online/LocalSocial.h"

namespace dudezaru {
namespace {

class NotedHttp final : public Http {
public:
    NotedHttp(std::unique_ptr<Http> real, RequestLog& log) : real_(std::move(real)), log_(log) {}

    void send(HttpRequest request, Answer answer) override {
        // The query goes in first, so a parameter called `method` or `path` gives way to the
        // request's own.
        std::map<std::string, Value> fields(request.query.begin(), request.query.end());
        fields["method"] = std::string(methodName(request.method));
        fields["path"] = request.path;
        if (request.contentType == "application/json") {
            fields["body"] = request.body;
        }
        // Noted before `send` moves the request away, so one that fails later is in the log too.
        log_.add("request", std::move(fields));
        real_->send(std::move(request), std::move(answer));
    }

private:
    std::unique_ptr<Http> real_;
    RequestLog& log_;
};

class ScriptedSocial final : public StandInSocial {
public:
    ScriptedSocial(Platform& platform, std::filesystem::path pictures, LoginAnswer answer,
                   RequestLog& log)
        : StandInSocial(*platform.http, std::move(pictures)), scheduler_(platform.scheduler),
          answer_(answer), log_(log), login_(platform.scheduler) {}

    bool available() const override { return answer_ != LoginAnswer::Absent; }

    void openSession(const std::vector<std::string>& permissions, bool readOnly) override {
        log_.add("login", {{"permissions", Value::List(permissions.begin(), permissions.end())},
                           {"readOnly", readOnly}});
        // `once` drops an answer that is still pending, so two calls in a row note two logins but
        // bring one answer.
        login_.once(0ms, [this] {
            if (accepts()) {
                signIn({.id = "1001", .firstName = "Test", .fullName = "Test Player"});
            } else {
                sessionEvent(answer_ == LoginAnswer::Error ? SessionEvent::OpenFailed
                                                           : SessionEvent::Cancelled);
            }
        });
    }

    void share(Share content, ShareOutcome outcome) override {
        std::map<std::string, Value> fields{{"hashtag", content.hashtag}};
        if (const auto& photo = content.photo) {
            fields["width"] = photo->width;
            fields["height"] = photo->height;
            // Kept at once, whatever the answer will be; `file` is an empty text if `keep` gives
            // no path.
            fields["file"] = keep(*photo).value_or("").string();
        } else {
            fields["link"] = content.link;
        }
        log_.add("share", std::move(fields));
        if (outcome) {
            // Each share has its own wait, unlike a login, so a second one does not replace the
            // first one's answer.
            scheduler_.after(0ms, [this, outcome = std::move(outcome)] { outcome(accepts()); });
        }
    }

    void requestGame(const GameRequest& request, RequestOutcome outcome) override {
        log_.add("gameRequest", {{"message", request.message}, {"actionType", request.actionType}});
        scheduler_.after(0ms, [this, outcome = std::move(outcome)] {
            // One copy of the id when accepted, none otherwise: an empty list says that nobody was
            // picked.
            outcome(std::vector<std::string>(accepts() ? 1 : 0, "2001"));
        });
    }

private:
    bool accepts() const { return answer_ == LoginAnswer::Accept; }

    Scheduler& scheduler_;
    LoginAnswer answer_;
    RequestLog& log_;
    Delay login_;
};

/// Opens and closes, but never delivers a picture.
class BlindCamera final : public Camera {
public:
    explicit BlindCamera(RequestLog& log) : log_(log) {}

    bool open(Lens lens, CaptureMode mode) override {
        log_.add("camera", {{"front", lens == Lens::Front},
                            {"width", mode.width},
                            {"height", mode.height},
                            {"framesPerSecond", mode.framesPerSecond}});
        // Reports success although `takeFrame` stays empty, so callers must cope with an open
        // camera that has no picture.
        return true;
    }
    std::optional<Image> takeFrame() override { return {}; }
    void close() override { log_.add("closeCamera"); }

private:
    RequestLog& log_;
};

} // namespace

void addHeadlessOnlineServices(Platform& platform, LoginAnswer login, const OnlineOptions& options,
                               RequestLog& log) {
    platform.http =
        std::make_unique<NotedHttp>(connectTo(options.server, platform, /*holdClock=*/true), log);
    // `log` is bound by pointer and must outlive the platform. The default for `fields` does not
    // carry over to the bound function, so its callers pass both arguments.
    addServerServices(platform, std::bind_front(&RequestLog::add, &log));

    const std::filesystem::path pictures = platform.dataFolder / "pictures";
    if (login == LoginAnswer::Local) {
        platform.social = std::make_unique<LocalSocial>(platform, pictures);
    } else {
        platform.social = std::make_unique<ScriptedSocial>(platform, pictures, login, log);
    }

    if (options.camera.empty()) {
        platform.camera = std::make_unique<BlindCamera>(log);
    } else {
        platform.camera = std::make_unique<GstCamera>(options.camera);
    }
}

} // namespace dudezaru
