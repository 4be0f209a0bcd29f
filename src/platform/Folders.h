#pragma once

#include <filesystem>

namespace dudezaru {

/// The art and the sounds: `share/dudezaru` beside the folder of the running program.
std::filesystem::path assetFolder();
/// Where the user's saves live unless another folder is named.
std::filesystem::path userDataFolder();
/// Where shared photos go: "Dudezaru" in the user's pictures folder.
std::filesystem::path userPicturesFolder();

/// A new empty folder, removed with all in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace dudezaru
