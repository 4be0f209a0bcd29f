#pragma once

#include "platform/online/SocialSheet.h"
#include "platform/online/StandInSocial.h"

namespace dudezaru {

/// A social network made of the profiles on this computer. Whoever has signed in stays signed in
/// at later starts.
class LocalSocial final : public StandInSocial {
public:
    LocalSocial(Platform& platform, std::filesystem::path picturesFolder);

    bool available() const override { return true; }
    void openSession(const std::vector<std::string>& permissions, bool readOnly) override;
    void holdSignIn(Millis time) override { heldUntil_ = scheduler_.now() + time; }
    void share(Share content, ShareOutcome outcome) override;
    void requestGame(const GameRequest& request, RequestOutcome outcome) override;

private:
    void answerLogin(const std::optional<Profile>& profile);

    Scheduler& scheduler_;
    LocalProfiles profiles_;
    SocialSheet sheet_;
    Delay login_;
    Millis heldUntil_{};
    bool opening_ = false;
};

} // namespace dudezaru
