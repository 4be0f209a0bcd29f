#pragma once

#include "platform/stage/SvgPicture.h"

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>

namespace dudezaru {

/// The elements of all art files that have an id, for the pictures that refer to them. An id is
/// given its file's name in front, so that the ids of two files never clash in one picture.
class Definitions {
public:
    explicit Definitions(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Parses an art file, renames its ids and references, and keeps its definitions.
    pugi::xml_document read(const std::string& file);
    /// All that `markup` refers to, directly or not. Throws `std::invalid_argument` for an id that
    /// does not exist.
    std::vector<SharedMarkup> neededBy(const std::string& markup);
    void release(std::string_view filePrefix);

    static std::string markupOf(pugi::xml_node node);

private:
    void collect(const std::string& markup, std::set<std::string>& seen,
                 std::vector<SharedMarkup>& found);

    std::filesystem::path folder_;
    /// By file, then by renamed id.
    std::map<std::string, std::map<std::string, SharedMarkup>> files_;
};

} // namespace dudezaru
