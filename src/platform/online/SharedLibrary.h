#pragma once

#include <string>

/// Declares a member of a `SharedLibrary` that points at the library's function of that name.
// The argument is a name, declared here and looked up at global scope, never an expression: in
// parentheses it would be no name at all.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DUDEZARU_IMPORT(function)                                                                  \
    decltype(&::function) function = reinterpret_cast<decltype(&::function)>(symbol(#function))
// NOLINTEND(bugprone-macro-parentheses)

namespace dudezaru {

/// A library that is loaded when a feature first needs it, so that the runs which never use the
/// feature pay neither its start-up time nor its memory. It stays loaded until the program ends.
/// Throws `std::runtime_error` when the library or one of its functions is missing.
class SharedLibrary {
protected:
    explicit SharedLibrary(const std::string& file);

    /// Searches the libraries that this one needs as well.
    void* symbol(const char* name) const;

private:
    void* handle_;
};

} // namespace dudezaru
