#pragma once

#include "platform/services/Social.h"
#include "platform/services/Store.h"

namespace dudezaru {

/// The profile of that name. Its id follows from the name alone, whatever the letter case and the
/// blanks around it, so the same name finds the same cloud pet on every computer. Nothing for a
/// blank name.
std::optional<Profile> profileNamed(std::string_view name);

/// The names that have been typed on this computer.
class LocalProfiles {
public:
    explicit LocalProfiles(const std::filesystem::path& dataFolder)
        : store_(dataFolder, "profiles") {}

    /// Who signed in last.
    std::optional<Profile> player() const;
    void setPlayer(const Profile& profile);

    /// All but the player, the latest first.
    std::vector<Profile> friends() const;
    void add(const Profile& profile);

private:
    Store store_;
};

} // namespace dudezaru
