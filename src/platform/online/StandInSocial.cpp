/*
 * Sends photos to the server or writes them into the pictures folder, as PNG in both cases. A
 * runtime_error on either way ends in the log, so a failed photo does not interrupt the caller.
 */
#include "platform/online/StandInSocial.h"

#include "platform/Log.h"
#include "platform/online/PhotoAlbum.h"

namespace dudezaru {

void StandInSocial::postPhoto(const std::string& path, const Image& photo,
                              const std::string& message) {
    try {
        // No callback is given, so only a failure that send() throws is noticed here, not the
        // server's answer.
        http_.send({.method = Method::Post,
                    .path = path,
                    .query = {{"message", message}},
                    .contentType = "image/png",
                    .body = photo.png()},
                   {});
    } catch (const std::runtime_error& error) {
        log::warning(error.what());
    }
}

std::optional<std::filesystem::path> StandInSocial::keep(const Image& photo) const {
    try {
        return addToAlbum(picturesFolder_, photo.png());
    } catch (const std::runtime_error& error) {
        log::error(error.what());
        // LocalSocial::share() turns this empty result into a share that was not completed.
        return {};
    }
}

} // namespace dudezaru
