/*
 * Loads a library at run time and looks up its functions, with an exception for either failure, so
 * a constructed object has a valid handle.
 */
#include "platform/online/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace dudezaru {

// RTLD_NODELETE keeps the library mapped, so function pointers taken from it stay valid after this
// object is gone.
SharedLibrary::SharedLibrary(const std::string& file)
    : handle_(dlopen(file.c_str(), RTLD_LAZY | RTLD_NODELETE)) {
    if (handle_ == nullptr) {
        throw std::runtime_error("cannot load " + file);
    }
}

void* SharedLibrary::symbol(const char* name) const {
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("cannot find ") + name);
    }
    return address;
}

} // namespace dudezaru
