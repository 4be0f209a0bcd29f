/*
 * Turns words into an outline once and then draws that outline as often as needed. layoutOf() sets
 * the words with Pango at a fixed size, fit() finds the scale that brings them into the field, and
 * shape() places the lines about the anchor, adds the caret and keeps the path, scale and bounds.
 * Both bounds() and draw() go through shape(), so whichever comes first pays for the layout.
 * Lengths of the style must be converted to the layout's size before they are mixed with lengths
 * from Pango.
 */
#include "platform/stage/TextPicture.h"

#include "platform/Unicode.h"
#include "platform/stage/Cairo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <pango/pangocairo.h>

namespace dudezaru {
namespace {

using Layout = Handle<PangoLayout, g_object_unref>;
using Path = Handle<cairo_path_t, cairo_path_destroy>;

/// The later families serve the scripts that the first lacks.
constexpr const char* kFont = "Dosis, Comfortaa, WenQuanYi Micro Hei, Ultra-Bold";
/// All text is laid out at one size and scaled, so that each font is loaded once.
constexpr double kLayoutSize = 200;
// In font sizes. The same for every font, so that no script sits higher than another.
constexpr double kLinePitch = 1.18;
// From the middle of a line down to its baseline: 0.36 * 200 = 72 layout units.
constexpr double kBaselineBelowMiddle = 0.36;

int pangoUnits(double length) {
    return static_cast<int>(length * PANGO_SCALE);
}

// `cr` only lends its settings here; nothing is drawn.
Layout layoutOf(cairo_t* cr, const std::string& words, const TextStyle& style,
                const std::string& language) {
    Layout layout(pango_cairo_create_layout(cr));
    PangoContext* context = pango_layout_get_context(layout.get());
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    // Hinting would fit glyphs and advances to the pixels of the layout's size, which is not the
    // size on the screen. Without it the result scales evenly.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_language(context, pango_language_from_string(language.c_str()));

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kFont));
    pango_font_description_set_absolute_size(font.get(), pangoUnits(kLayoutSize));
    pango_layout_set_font_description(layout.get(), font.get());

    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Scaled along with the font: a spacing of 2 at size 16 becomes 2 * 200 / 16 = 25 layout
    // units. The attribute has no range set, so it covers the whole text.
    const int spacing = pangoUnits(style.letterSpacing * kLayoutSize / style.size);
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    pango_layout_set_attributes(layout.get(), attributes.get());

    pango_layout_set_text(layout.get(), unicode::encode(unicode::decode(words)).c_str(), -1);
    return layout;
}

// The logical width, which includes the advance of spaces, in layout units rather than Pango's
// own.
double widthOf(PangoLayoutLine* line) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double widestLine(PangoLayout* layout) {
    double widest = 0;
    for (int line = 0; line < pango_layout_get_line_count(layout); ++line) {
        widest = std::max(widest, widthOf(pango_layout_get_line_readonly(layout, line)));
    }
    return widest;
}

// Its words and style are fixed when it is made, so the cached shape needs no renewal. The cache
// is filled from const methods without a lock.
class TextPicture final : public Picture {
public:
    TextPicture(std::string words, const TextStyle& style, Typography typography)
        : words_(std::move(words)), style_(style), typography_(std::move(typography)) {}

    Rect bounds() const override { return shape().bounds; }

    void draw(cairo_t* cr, Color) const override {
        const Shape& letters = shape();
        cairo_save(cr);
        cairo_translate(cr, style_.anchor.x, style_.anchor.y);
        cairo_scale(cr, letters.scale, letters.scale);
        // The current path is no part of what cairo_save() keeps, so a path left by the caller
        // would otherwise be drawn too.
        cairo_new_path(cr);
        cairo_append_path(cr, letters.path.get());
        if (style_.strokeWidth > 0) {
            cairo::setColor(cr, style_.stroke);
            // The width is in layout units because the scale is already set. Text that was shrunk
            // to fit therefore gets a thinner outline as well.
            cairo_set_line_width(cr, strokeInLayout());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // The path is kept for the fill, which then covers the inner half of the outline.
            cairo_stroke_preserve(cr);
        }
        cairo::setColor(cr, style_.fill);
        cairo_fill(cr);
        cairo_restore(cr);
    }

private:
    struct Shape {
        /// At the layout's size, about the anchor.
        Path path;
        /// From the layout's size to the field's units.
        double scale;
        Rect bounds;
    };

    double strokeInLayout() const { return style_.strokeWidth * kLayoutSize / style_.size; }
    // The leading is in the field's units and is converted like the stroke. With no leading the
    // pitch is 200 * 1.18 = 236.
    double pitchInLayout() const {
        return kLayoutSize * (kLinePitch + typography_.leading / style_.size);
    }

    /// The greatest scale at which the words fit, with the layout wrapped for it.
    double fit(PangoLayout* layout) const {
        // The scale at which the text has its own size: 16 / 200 = 0.08.
        const double natural = style_.size / kLayoutSize;
        if (style_.width <= 0) {
            return natural;
        }
        double scale = natural;
        // Shrinking lets more words onto a line, so the right scale cannot be computed directly
        // and is searched in steps of 5 percent. It ends after at most 41 steps, at about an
        // eighth of the size. Without a height the loop is skipped and the text is not wrapped.
        while (style_.height > 0 && scale > natural / 8) {
            pango_layout_set_width(layout, pangoUnits(style_.width / scale));
            // The last line needs no pitch below it: two lines take 236 + 200 = 436 units, or
            // about 34.9 at a scale of 0.08.
            const double height =
                (pango_layout_get_line_count(layout) - 1) * pitchInLayout() + kLayoutSize;
            // The width is tested too, since a single word longer than the wrap width stays on one
            // line and sticks out.
            if (height * scale <= style_.height && widestLine(layout) * scale <= style_.width) {
                break;
            }
            scale *= 0.95;
        }
        // Holds the text to the width where the loop was skipped or gave up. The 1.0 avoids a
        // division by zero when there are no words.
        return std::min(scale, style_.width / std::max(widestLine(layout), 1.0));
    }

    const Shape& shape() const {
        if (shape_) {
            return *shape_;
        }
        // Unbounded: Cairo drops the glyphs that lie far outside a surface, also from a path.
        const cairo::Surface nowhere(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
        const cairo::Context context(cairo_create(nowhere.get()));
        cairo_t* cr = context.get();
        const Layout layout = layoutOf(cr, words_, style_, typography_.language);
        const double scale = fit(layout.get());

        const int lines = pango_layout_get_line_count(layout.get());
        Point end;
        for (int index = 0; index < lines; ++index) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
            const double width = widthOf(line);
            end = {width * (1 - style_.alignment), (index - (lines - 1) / 2.0) * pitchInLayout()};
            cairo_move_to(cr, end.x - width, end.y + kBaselineBelowMiddle * kLayoutSize);
            pango_cairo_layout_line_path(cr, line);
        }
        if (style_.input) {
            // The caret stands 12 units behind the last line, 10 wide and 200 high. As part of the
            // path it is coloured and measured with the letters. Pango gives even an empty text
            // one line, so `end` is set.
            cairo_rectangle(cr, end.x + 0.06 * kLayoutSize, end.y - kLayoutSize / 2,
                            0.05 * kLayoutSize, kLayoutSize);
        }

        Point from;
        Point to;
        cairo_path_extents(cr, &from.x, &from.y, &to.x, &to.y);
        const Rect ink{from.x, from.y, to.x - from.x, to.y - from.y};
        // Must match the translation and scale in draw(), or the bounds would not lie where the
        // letters do.
        const Matrix placed =
            Matrix::translation(style_.anchor.x, style_.anchor.y) * Matrix::scaling(scale, scale);
        // The copied path outlives the surface it was built on. Half the stroke lies outside the
        // outline, so the bounds grow by that much.
        shape_ = {Path(cairo_copy_path(cr)), scale,
                  ink.empty() ? Rect{} : placed.map(ink.grown(strokeInLayout() / 2))};
        return *shape_;
    }

    std::string words_;
    TextStyle style_;
    Typography typography_;
    mutable std::optional<Shape> shape_;
};

} // namespace

std::shared_ptr<const Picture> textPicture(std::string words, const TextStyle& style,
                                           Typography typography) {
    return std::make_shared<TextPicture>(std::move(words), style, std::move(typography));
}

} // namespace dudezaru
