#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dudezaru {

class Definitions;
struct Symbol;

/// A faulty art file, or a name that it lacks.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How all text is set.
struct Typography {
    /// Picks the `data-it`, `data-ja`, … words of the art, and the glyph forms.
    std::string language = "en";
    /// Stage units added between lines.
    double leading = 0;
};

/// The art files, each read when it is first needed. docs/art-files.md describes them.
class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path folder);
    ~ArtLibrary();

    /// Holds for the text fields made from now on.
    void setTypography(Typography typography) { typography_ = std::move(typography); }
    const Typography& typography() const { return typography_; }

    /// `file` is named from the art folder. Throws `ArtError`.
    std::shared_ptr<const Symbol> symbol(std::string_view file);
    /// Forgets the files whose names begin with `prefix`: their pictures are freed with their last
    /// clip.
    void release(std::string_view prefix);

private:
    std::unique_ptr<Definitions> definitions_;
    Typography typography_;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
};

} // namespace dudezaru
