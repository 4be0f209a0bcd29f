/*
 * Turns a tap on the phone into a game request and, once the recipients are reported, writes one
 * text to the first friend's mailbox in the database.
 */
#include "online/social/Telephone.h"

#include "platform/Unicode.h"

namespace dudezaru {

Telephone::Telephone(const GameContext& game) : platform_(game.platform), sho_(game.sho) {
    platform_.database->keepWhileOffline();
    game.root["telefono"].onTap([this] { toccaTelefono(); });
}

void Telephone::toccaTelefono() {
    platform_.social->requestGame(
        {.message = kInvitation, .actionType = "turn"},
        [this](const auto& recipients) { gameRequestEventHandler(recipients); });
}

void Telephone::gameRequestEventHandler(const std::vector<std::string>& recipients) {
    if (recipients.empty() || !sho_.has(key::nome)) {
        return;
    }
    // For ID 7, name Ada and network name Ada B the text becomes SEILIBERO?$.$7$.$ADA$.$Ada B.
    std::string text = "SEILIBERO?";
    for (const std::string& field : {sho_.get(key::userFbID), unicode::upper(sho_.get(key::nome)),
                                     sho_.get(key::userFbName)}) {
        text += "$.$" + field;
    }
    sendMsg(recipients.front(), std::move(text));
}

void Telephone::sendMsg(const std::string& destinatario, std::string text) {
    // A friend's messages all go to one path; the number tells two equal texts of a run apart.
    platform_.database->set({"dudezaru", "PMB" + destinatario, "msg"},
                            {{"text", std::move(text)}, {"sequence", seq_++}});
}

} // namespace dudezaru
