#pragma once

#include "platform/services/Http.h"
#include "platform/services/Social.h"

#include <filesystem>

namespace dudezaru {

/// What the stand-ins for a social network have in common: a shared photo becomes a file in the
/// pictures folder, and a posted one goes to the game's own server.
class StandInSocial : public Social {
public:
    StandInSocial(Http& http, std::filesystem::path picturesFolder)
        : http_(http), picturesFolder_(std::move(picturesFolder)) {}

    void initialise(const std::string& /*appId*/) override {}
    void postPhoto(const std::string& path, const Image& photo,
                   const std::string& message) override;

protected:
    /// The new file, or nothing if it could not be written.
    std::optional<std::filesystem::path> keep(const Image& photo) const;

private:
    Http& http_;
    std::filesystem::path picturesFolder_;
};

} // namespace dudezaru
