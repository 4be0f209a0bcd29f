#pragma once

#include <filesystem>

namespace dudezaru {

/// Keeps a second game out of a data folder, which it creates if need be. The system lets go of it
/// however the program ends.
class FolderLock {
public:
    /// Throws `std::runtime_error` if another game holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

} // namespace dudezaru
