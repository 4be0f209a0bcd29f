/*
 * Walks an SVG document from its root and builds a tree of symbols and layers. symbolOf makes one
 * symbol; for a group, readContent joins neighbouring plain children into one picture and sends
 * each clip through withClip, which leads back to symbolOf. Inherited style travels down as an
 * argument, because a picture's markup is cut loose from its parents. The walk also edits the
 * document, taking out attributes that a layer or clip has taken over, so it matters what is read
 * first. Faults travel up as std::invalid_argument until Reader::read adds the file and the clip
 * path.
 */
#include "platform/stage/ArtReader.h"

#include "platform/stage/ArtSyntax.h"
#include "platform/stage/Definitions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dudezaru {
namespace {

using Node = pugi::xml_node;
/// The presentation attributes that an element hands down.
using Style = std::map<std::string, std::string>;

// Opacity, transform and clip-path are left out: they act on an element as a whole, and handing
// them down would apply them again to each child.
constexpr std::array kInherited{
    "fill",
    "fill-opacity",
    "fill-rule",
    "stroke",
    "stroke-width",
    "stroke-opacity",
    "stroke-linecap",
    "stroke-linejoin",
    "stroke-dasharray",
    "stroke-dashoffset",
    "stroke-miterlimit",
    "paint-order",
    "color",
    "font-size",
    "text-anchor",
    "letter-spacing",
};
constexpr std::array kMakeAClip{"data-name", "data-src",  "data-length", "data-play",
                                "data-keys", "data-loop", "data-hidden", "data-palette"};
// On a plain shape these ask for a layer of its own, which turns the parent into a clip but not
// the shape itself.
constexpr std::array kMakeALayer{"data-on", "data-hit", "data-mask", "data-through", "data-solid"};
// Below the root, an element with none of these has no timeline and follows the frame of its
// parent.
constexpr std::array kGiveFrames{"data-name", "data-length", "data-play", "data-palette"};
constexpr std::array kLanguages{"it", "ja", "zh", "es", "fr", "pt", "de"};
constexpr std::array kNotDrawn{"defs",     "title",          "desc",           "symbol",
                               "clipPath", "linearGradient", "radialGradient", "metadata"};
constexpr std::array kUnsupported{"filter", "mask", "pattern", "image", "style"};

bool has(Node node, const char* attribute) {
    // This tests for presence, not for a value: an attribute written with an empty value counts
    // too.
    return !node.attribute(attribute).empty();
}

bool hasAny(Node node, const auto& attributes) {
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const char* attribute) { return has(node, attribute); });
}

bool is(Node node, std::string_view element) {
    return node.name() == element;
}

bool isAny(Node node, const auto& elements) {
    return std::any_of(elements.begin(), elements.end(),
                       [&](const char* element) { return is(node, element); });
}

bool drawn(Node node) {
    return node.type() == pugi::node_element && !isAny(node, kNotDrawn);
}

/// False for an element that is all one still picture.
bool isClip(Node node) {
    // The test climbs from the inside out. If a path with data-on sits in a group within a group,
    // the inner group is a clip because its child needs a layer, and the outer one because its
    // child is a clip.
    const auto standsApart = [](Node child) {
        return drawn(child) && (hasAny(child, kMakeALayer) || isClip(child));
    };
    return is(node, "text") || hasAny(node, kMakeAClip) || !node.find_child(standsApart).empty();
}

double number(Node node, const char* attribute, double fallback) {
    return has(node, attribute) ? syntax::number(node.attribute(attribute).value()) : fallback;
}

Style styleOf(Node node, Style style) {
    for (const char* attribute : kInherited) {
        if (has(node, attribute)) {
            style[attribute] = node.attribute(attribute).value();
        }
    }
    return style;
}

Layer::Touch touchOf(Node node) {
    if (has(node, "data-through")) {
        return Layer::Touch::Through;
    }
    return has(node, "data-solid") ? Layer::Touch::Solid : Layer::Touch::AsAround;
}

/// The part of a layer that pictures and clips share.
Layer layerOf(Node node) {
    Layer layer;
    layer.frames = syntax::frames(node.attribute("data-on").value());
    layer.touch = touchOf(node);
    if (has(node, "data-hit") || has(node, "data-mask")) {
        // data-hit wins if an element has both attributes.
        layer.role = has(node, "data-hit") ? Layer::Role::Hit : Layer::Role::Mask;
        // The opacity leaves the document itself, so neither the markup taken later nor the alpha
        // read in withClip can make a hit area or mask fainter.
        node.remove_attribute("opacity");
    }
    return layer;
}

std::optional<Rect> plainRectangle(Node node) {
    // Rounded corners or a transform would make the four numbers differ from the drawn shape. A
    // null node has no name and so gives nothing as well.
    if (!is(node, "rect") || hasAny(node, std::array{"rx", "ry", "transform"})) {
        return std::nullopt;
    }
    return Rect{number(node, "x", 0), number(node, "y", 0), number(node, "width", 0),
                number(node, "height", 0)};
}

/// Runs of blanks become one, and `\n` a line break.
std::string wordsOf(std::string_view written) {
    std::string words;
    bool gap = false;
    for (const char letter : written) {
        if (letter == ' ' || letter == '\n' || letter == '\t') {
            // A gap is only noted here and written before the next letter, so blanks at the start,
            // at the end and after a line break vanish.
            gap = !words.empty() && words.back() != '\n';
        } else if (letter == 'n' && !gap && words.ends_with('\\')) {
            // The backslash is already in words and is overwritten by the break. A blank between
            // the backslash and the n keeps both as ordinary letters.
            words.back() = '\n';
        } else {
            words.append(std::exchange(gap, false) ? " " : "").push_back(letter);
        }
    }
    return words;
}

Symbol::Text textOf(Node node, Style style) {
    // insert leaves existing keys alone, so these are defaults for what neither the element nor
    // those around it have set.
    style.insert({{"fill", "black"}, {"stroke", "none"}, {"stroke-width", "1"}});
    style.insert({{"font-size", "16"}, {"letter-spacing", "0"}});
    Symbol::Text text;
    TextStyle& look = text.style;
    look.anchor = {number(node, "x", 0), number(node, "y", 0)};
    look.alignment =
        style["text-anchor"] == "middle" ? 0.5 : (style["text-anchor"] == "end" ? 1 : 0);
    look.size = syntax::number(style["font-size"]);
    look.letterSpacing = syntax::number(style["letter-spacing"]);
    look.fill = syntax::color(style["fill"]);
    if (style["stroke"] != "none") {
        look.stroke = syntax::color(style["stroke"]);
        look.strokeWidth = syntax::number(style["stroke-width"]);
    }
    look.width = number(node, "data-width", 0);
    // data-box overrides data-width and is the only source of a height.
    if (has(node, "data-box")) {
        const auto box = syntax::numbers(node.attribute("data-box").value());
        if (box.size() != 2) {
            throw std::invalid_argument("data-box takes a width and a height");
        }
        look.width = box[0];
        look.height = box[1];
    }
    look.input = has(node, "data-input");

    // child_value gives only the first text directly inside the element, so words in a nested
    // element are not read.
    text.words["en"] = wordsOf(node.child_value());
    for (const char* language : kLanguages) {
        if (const auto words = node.attribute((std::string("data-") + language).c_str())) {
            text.words[language] = wordsOf(words.value());
        }
    }
    return text;
}

/// The highest frame that a symbol's content names.
int framesNamedIn(const Symbol& symbol) {
    int highest = 1;
    for (const Layer& layer : symbol.layers) {
        // A group without its own frames runs on this symbol's timeline, so its length counts
        // here. A clip that owns its frames, or comes from another file, does not stretch its
        // parent.
        const bool group = layer.symbol && !layer.symbol->ownsFrames;
        highest = std::max({highest, layer.frames.highest(), static_cast<int>(lengthOf(layer.keys)),
                            group ? layer.symbol->length : 1});
    }
    return highest;
}

class Reader {
public:
    // file_ is declared before document_ and is therefore already set when the document is read
    // with it.
    Reader(std::string file, Definitions& definitions)
        : file_(std::move(file)), definitions_(definitions), document_(definitions.read(file_)) {}

    std::shared_ptr<const Symbol> read() {
        try {
            const Node root = document_.document_element();
            // The whole document is searched before anything is built, and each name is looked for
            // both as an element and as an attribute.
            const Node odd = document_.find_node(
                [](Node node) { return isAny(node, kUnsupported) || hasAny(node, kUnsupported); });
            if (!odd.empty()) {
                throw std::invalid_argument(std::string("a <") + odd.name() +
                                            "> has a filter, mask, pattern, image or style");
            }
            return symbolOf(root, {});
        } catch (const std::invalid_argument& fault) {
            // path_ still names the clip in which the fault arose, because withClip restores it
            // only when it succeeds. An ArtError from deeper down is no std::invalid_argument and
            // passes unchanged.
            throw ArtError(file_ + (path_.empty() ? "" : ": " + path_) + ": " + fault.what());
        }
    }

private:
    std::shared_ptr<const Picture> pictureOf(const std::string& markup, const Style& style) {
        std::string body = "<g";
        for (const auto& [attribute, value] : style) {
            body.append(" ").append(attribute).append("=\"").append(value).append("\"");
        }
        body.append(">").append(markup).append("</g>");
        // This must come before the return, which moves body away.
        auto needed = definitions_.neededBy(body);
        return svgPicture(std::move(body), std::move(needed), file_);
    }

    /// A `clip-path` as a mask, so that it also holds for the clips in the element.
    Layer maskOf(std::string_view url) {
        // Takes what lies between the # and the closing bracket: in "url(#card)" the # is at 4 and
        // the size is 10, so 4 letters from place 5 give "card".
        const std::string id(url.substr(url.find('#') + 1, url.size() - url.find('#') - 2));
        const Node path =
            document_.find_node([&](Node node) { return id == node.attribute("id").value(); });
        if (path.empty()) {
            throw std::invalid_argument("the clip path " + id + " is not in this file");
        }
        std::string markup;
        for (const Node shape : path.children()) {
            markup += Definitions::markupOf(shape);
        }
        Layer mask;
        mask.role = Layer::Role::Mask;
        // No style is passed, so the fill and stroke of the clipped element do not reach the
        // mask's shape.
        mask.picture = pictureOf(markup, {});
        // Equal first and last children mean one shape or none; with none both are null and the
        // rectangle stays empty.
        if (path.first_child() == path.last_child()) {
            mask.rectangle = plainRectangle(path.first_child());
        }
        return mask;
    }

    std::shared_ptr<const Symbol> symbolOf(Node node, const Style& around) {
        const bool isRoot = node == document_.document_element();
        const Style style = styleOf(node, around);
        auto symbol = std::make_shared<Symbol>();
        symbol->file = file_;
        symbol->ownsFrames = isRoot || hasAny(node, kGiveFrames);
        symbol->plays = has(node, "data-play");
        symbol->touch = touchOf(node);

        // A palette has one frame for each colour and at least one. It returns here, so its
        // children and any data-length are not read.
        if (has(node, "data-palette")) {
            symbol->palette = syntax::colors(node.attribute("data-palette").value());
            symbol->length = std::max(1, static_cast<int>(symbol->palette.size()));
            return symbol;
        }
        if (is(node, "text")) {
            symbol->text = textOf(node, style);
        } else if (isRoot || is(node, "g")) {
            if (has(node, "clip-path")) {
                symbol->layers.push_back(maskOf(node.attribute("clip-path").value()));
            }
            readContent(node, style, symbol->layers);
        } else {
            // A lone shape: its placement belongs to the clip and the rest is the picture.
            node.remove_attribute("transform");
            // withClip has already read both into the layer's placement; left in the markup, they
            // would count twice.
            node.remove_attribute("opacity");
            // The style around the shape is enough, as its own attributes are still in its markup.
            symbol->layers.emplace_back().picture = pictureOf(Definitions::markupOf(node), around);
        }
        // A written data-length wins over the frames that the layers name, even if it is shorter.
        symbol->length =
            std::max(1, static_cast<int>(number(node, "data-length", framesNamedIn(*symbol))));
        return symbol;
    }

    // Layers keep the document's order, which a run must not cross. Two paths, a text and a path
    // with data-on become three layers: a picture, a clip and a picture.
    void readContent(Node parent, const Style& style, std::vector<Layer>& layers) {
        Layer run;
        std::string markup;
        // Does nothing while no markup is waiting, so it can be called at each boundary. The
        // exchange empties markup for the next run.
        const auto endRun = [&] {
            if (!markup.empty()) {
                run.picture = pictureOf(std::exchange(markup, {}), style);
                layers.push_back(run);
            }
        };
        for (const Node node : parent.children()) {
            if (!drawn(node)) {
                continue;
            }
            Layer layer = layerOf(node);
            if (isClip(node)) {
                // The waiting picture has to go in before the clip, or shapes written before the
                // clip would land after it.
                endRun();
                layers.push_back(withClip(std::move(layer), node, style));
                continue;
            }
            // Each hit area and each mask gets its own layer; drawn elements join the run only
            // while frames and touch stay the same.
            if (layer.role != Layer::Role::Drawn || run.role != layer.role ||
                run.frames != layer.frames || run.touch != layer.touch) {
                endRun();
                run = std::move(layer);
                run.rectangle = run.role == Layer::Role::Mask ? plainRectangle(node) : std::nullopt;
            }
            if (run.role == Layer::Role::Hit) {
                // This has to precede markupOf, which would otherwise still take the old fill.
                makeSolid(node);
            }
            markup += Definitions::markupOf(node);
        }
        endRun();
    }

    /// A hit area counts however its author has hidden it from the viewer.
    static void makeSolid(Node node) {
        node.remove_attribute("fill");
        node.remove_attribute("fill-opacity");
        // append_attribute does not replace an attribute of the same name, hence the removals
        // above.
        node.append_attribute("fill") = "black";
        node.append_attribute("fill-opacity") = 1;
    }

    Layer withClip(Layer layer, Node node, const Style& style) {
        const std::string outerPath = path_;
        layer.name = node.attribute("data-name").value();
        if (!layer.name.empty()) {
            path_ += (path_.empty() ? "" : ".") + layer.name;
        }
        layer.placement = syntax::placement(node.attribute("transform").value());
        layer.placement.alpha = number(node, "opacity", 1);
        layer.startFrame = static_cast<int>(number(node, "data-frame", 1));
        layer.hidden = has(node, "data-hidden");
        layer.plays = has(node, "data-play");
        layer.keys = syntax::tracks(node.attribute("data-keys").value());
        layer.loop = syntax::tracks(node.attribute("data-loop").value());
        layer.source = node.attribute("data-src").value();
        // A clip from another file keeps only its source here and has no symbol; Clip::fill asks
        // the library for it when the layer first comes up.
        if (layer.source.empty()) {
            if (layer.role == Layer::Role::Hit) {
                makeSolid(node);
            }
            layer.symbol = symbolOf(node, style);
        } else if (!node.find_child(drawn).empty() || has(node, "clip-path")) {
            throw std::invalid_argument("a group with data-src has no content and no clip-path");
        }
        // Not reached when something above throws, which leaves the faulty clip's path for the
        // message in read.
        path_ = outerPath;
        return layer;
    }

    std::string file_;
    Definitions& definitions_;
    pugi::xml_document document_;
    std::string path_;
};

} // namespace

std::shared_ptr<const Symbol> readArt(const std::string& file, Definitions& definitions) {
    return Reader(file, definitions).read();
}

} // namespace dudezaru
