#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The message of every game request.
inline constexpr const char* kInvitation = "Come play this game with me";

/// The phone in the living room: it asks a friend to a visit, by a game request and a message in
/// the friend's mailbox. No answer is awaited.
class Telephone {
public:
    explicit Telephone(const GameContext& game);

private:
    void toccaTelefono();
    void gameRequestEventHandler(const std::vector<std::string>& recipients);
    void sendMsg(const std::string& destinatario, std::string text);

    Platform& platform_;
    const SaveRecord& sho_;
    /// The number of the next message of this run.
    int seq_ = 0;
};

} // namespace dudezaru
