#pragma once

#include "platform/Signal.h"
#include "platform/motion/Time.h"
#include "platform/stage/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace dudezaru {

enum class SessionEvent {
    Opened,
    ProfileReceived,
    OpenFailed,
    Disabled,
    Cancelled,
    Closed,
    CloseFailed
};

struct Profile {
    std::string id;
    std::string firstName;
    std::string fullName;
};

/// A photo if there is one, else a link.
struct Share {
    std::string link{};
    std::optional<Image> photo{};
    std::string hashtag{};
};

struct GameRequest {
    std::string message;
    std::string actionType{};
};

/// The social network. Every outcome comes as a later event, and each dialog's outcome goes once to
/// the function given when it was opened.
class Social {
public:
    /// Gets true if the share was completed. May be empty.
    using ShareOutcome = std::function<void(bool)>;
    /// Gets the ids of the friends picked: none after a cancel or an error.
    using RequestOutcome = std::function<void(const std::vector<std::string>&)>;

    virtual ~Social() = default;

    virtual void initialise(const std::string& appId) = 0;
    virtual bool available() const = 0;

    /// Answers through `sessionEvent`. Does nothing while an earlier call is unanswered.
    virtual void openSession(const std::vector<std::string>& permissions, bool readOnly) = 0;
    /// Asks that no sign-in dialog cover the screen within `time`. Other logins are not delayed.
    virtual void holdSignIn(Millis /*time*/) {}
    /// The account of the open session.
    const std::optional<Profile>& profile() const { return profile_; }
    bool sessionOpen() const { return profile_.has_value(); }

    virtual void share(Share content, ShareOutcome outcome) = 0;
    virtual void requestGame(const GameRequest& request, RequestOutcome outcome) = 0;
    /// Posts to `path` without a dialog, and reports nothing. Needs an open session.
    virtual void postPhoto(const std::string& path, const Image& photo,
                           const std::string& message) = 0;

    Signal<SessionEvent> sessionEvent;

protected:
    /// Opens the session and announces it.
    void signIn(Profile profile) {
        profile_ = std::move(profile);
        sessionEvent(SessionEvent::Opened);
        sessionEvent(SessionEvent::ProfileReceived);
    }

private:
    std::optional<Profile> profile_;
};

} // namespace dudezaru
