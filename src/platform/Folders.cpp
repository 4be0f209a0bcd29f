/*
 * Finds the program's folders from the running executable and from GLib's user directories, and
 * makes throwaway ones.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <glib.h>

namespace dudezaru {

namespace fs = std::filesystem;

fs::path assetFolder() {
    // Two steps up from the executable: /opt/game/bin/run leads to /opt/game/share/dudezaru.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "dudezaru";
}

fs::path userDataFolder() {
    return fs::path(g_get_user_data_dir()) / "dudezaru";
}

fs::path userPicturesFolder() {
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return (pictures != nullptr ? fs::path(pictures) : fs::path(g_get_home_dir()) / "Pictures") /
           "Dudezaru";
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a buffer that it may change.
    std::string name = (fs::temp_directory_path() / "dudezaru-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make the folder " + name);
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace dudezaru
