/*
 * Gives the ids and references in an art file's XML the path of the file they belong to, then
 * gathers the definitions that a piece of markup needs. `read` folds opacities, then renames, and
 * only then stores the elements that have ids, so the stored text holds both changes. `collect`
 * searches such text for references and looks them up in `files_`, calling `read` for a file that
 * is not there yet.
 */
#include "platform/stage/Definitions.h"

#include "platform/stage/ArtLibrary.h"

#include <algorithm>
#include <array>

namespace dudezaru {
namespace {

/// Parts the file's name from the id: "ui/kit.svg:coin".
constexpr char kIdMark = ':';

/// "#coin" or "../ui/kit.svg#coin", as written in `file`.
std::string renamed(std::string_view reference, const std::string& file) {
    // Without a '#' this is the length: the whole reference names a file, and the id after the
    // mark stays empty.
    const auto hash = std::min(reference.find('#'), reference.size());
    const auto folder = std::filesystem::path(file).parent_path();
    // In "maps/town.svg", "../ui/kit.svg#coin" gives "maps/../ui/kit.svg", normalised to
    // "ui/kit.svg", so that differently written paths lead to one key in `files_`.
    const std::string owner =
        hash == 0 ? file : (folder / reference.substr(0, hash)).lexically_normal().string();
    return owner + kIdMark + std::string(reference.substr(std::min(hash + 1, reference.size())));
}

// Must run once per document, as a second pass would put the file's name in front again.
void rename(pugi::xml_node node, const std::string& file, std::vector<pugi::xml_node>& defined) {
    constexpr std::string_view kUrl = "url(";
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id") {
            attribute.set_value((file + kIdMark).append(value).c_str());
            defined.push_back(node);
        } else if (name == "href" || name == "xlink:href") {
            attribute.set_value(('#' + renamed(value, file)).c_str());
            attribute.set_name("href");
        } else if (value.starts_with(kUrl)) {
            const auto reference = value.substr(kUrl.size(), value.find(')') - kUrl.size());
            attribute.set_value(("url(#" + renamed(reference, file) + ')').c_str());
        }
    }
    for (const pugi::xml_node child : node.children()) {
        rename(child, file, defined);
    }
}

/// What a shape is painted with, as far as its own file says.
struct Paint {
    // As in SVG, a shape without attributes is filled and not stroked.
    bool fill = true;
    bool stroke = false;
    bool translucent = false;
};

/// librsvg draws whatever has an `opacity` through a spare surface as large as the whole picture.
/// A shape that is only filled or only stroked looks the same with a translucent paint, which costs
/// next to nothing.
void foldOpacity(pugi::xml_node node, Paint paint) {
    // Holds for this node alone, while `paint` passes on to the children as SVG's fill and stroke
    // do.
    bool marked = false;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const bool painted = std::string_view(attribute.value()) != "none";
        paint.fill = name == "fill" ? painted : paint.fill;
        paint.stroke = name == "stroke" ? painted : paint.stroke;
        paint.translucent = paint.translucent || name.ends_with("-opacity");
        marked = marked || (name.starts_with("data-") && name != "data-on");
    }
    constexpr std::array<std::string_view, 7> kShapes{"path", "rect",    "circle",  "ellipse",
                                                      "line", "polygon", "polyline"};
    pugi::xml_attribute opacity = node.attribute("opacity");
    // Exactly one paint may be in use: with both, the fill would show through a translucent
    // stroke. An "-opacity" here or further up also rules it out, since the new attributes would
    // override it, not multiply with it.
    if (!opacity.empty() && !marked && !paint.translucent && paint.fill != paint.stroke &&
        std::find(kShapes.begin(), kShapes.end(), node.name()) != kShapes.end()) {
        // Both get the value, as the one for the absent paint has no effect.
        opacity.set_name("fill-opacity");
        node.append_attribute("stroke-opacity") = opacity.value();
    }
    for (const pugi::xml_node child : node.children()) {
        foldOpacity(child, paint);
    }
}

} // namespace

pugi::xml_document Definitions::read(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file((folder_ / file).c_str());
    if (!result) {
        throw ArtError(file + ": " + result.description() + " (byte " +
                       std::to_string(result.offset) + ')');
    }
    foldOpacity(document.document_element(), {});
    std::vector<pugi::xml_node> defined;
    rename(document.document_element(), file, defined);
    // Makes an entry even for a file without ids, so that `collect` does not read it again.
    auto& known = files_[file];
    for (const pugi::xml_node node : defined) {
        // `emplace` keeps what is there: the first of two equal ids wins, and a second `read`
        // replaces nothing until `release`.
        known.emplace(node.attribute("id").value(), std::make_shared<std::string>(markupOf(node)));
    }
    return document;
}

std::vector<SharedMarkup> Definitions::neededBy(const std::string& markup) {
    std::set<std::string> seen;
    std::vector<SharedMarkup> found;
    collect(markup, seen, found);
    return found;
}

// `seen` is shared by the whole search, which ends circular references and lists each definition
// once.
void Definitions::collect(const std::string& markup, std::set<std::string>& seen,
                          std::vector<SharedMarkup>& found) {
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (auto at = markup.find(opening); at != std::string::npos;
             at = markup.find(opening, at)) {
            at += opening.size();
            const std::string id = markup.substr(at, markup.find_first_of("\")", at) - at);
            if (!seen.insert(id).second) {
                continue;
            }
            const std::string file = id.substr(0, id.find(kIdMark));
            if (!files_.contains(file)) {
                read(file);
            }
            const auto definition = files_[file].find(id);
            if (definition == files_[file].end()) {
                throw std::invalid_argument("no element has the id " + id);
            }
            found.push_back(definition->second);
            // This may read more files into `files_`, but inserting into a `std::map` leaves
            // `definition` valid.
            collect(*definition->second, seen, found);
        }
    }
}

// "ui/" drops every file whose path starts so; the next reference to one reads it again.
void Definitions::release(std::string_view filePrefix) {
    std::erase_if(files_, [&](const auto& entry) { return entry.first.starts_with(filePrefix); });
}

std::string Definitions::markupOf(pugi::xml_node node) {
    struct Writer : pugi::xml_writer {
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
        std::string text;
    } writer;
    node.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

} // namespace dudezaru
