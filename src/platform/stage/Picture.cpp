/*
 * Carries drawings between pictures and pixels: `rasterise` runs a picture's own `draw` over a new
 * image, and `pictureOf` wraps an image in a picture whose `draw` stretches it over a rectangle.
 */
#include "platform/stage/Picture.h"

#include "platform/stage/Cairo.h"

namespace dudezaru {
namespace {

class PixelPicture final : public Picture {
public:
    PixelPicture(Image image, const Rect& area) : image_(std::move(image)), area_(area) {}

    Rect bounds() const override { return image_.pixels.empty() ? Rect{} : area_; }

    void draw(cairo_t* cr, Color) const override {
        const cairo::Surface pixels = cairo::surfaceOver(image_);
        cairo_save(cr);
        cairo::clipTo(cr, area_);
        cairo_translate(cr, area_.x, area_.y);
        cairo_scale(cr, area_.width / image_.width, area_.height / image_.height);
        cairo_set_source_surface(cr, pixels.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        // Beyond the edge the border pixels repeat, so smoothing does not fade the rim into
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);
    }

private:
    Image image_;
    Rect area_;
};

} // namespace

Image Picture::rasterise(const Rect& area, Point scale, Color current) const {
    // Fractions of the size are cut off here, so `area` should be in whole pixels.
    Image image(static_cast<int>(area.width), static_cast<int>(area.height));
    {
        const cairo::Surface surface = cairo::surfaceOver(image);
        const cairo::Context cr(cairo_create(surface.get()));
        cairo_translate(cr.get(), -area.x, -area.y);
        // Cairo applies the later scaling first: at scale 2 with `area.x` 10, x = 8 lands on pixel
        // 6.
        cairo_scale(cr.get(), scale.x, scale.y);
        draw(cr.get(), current);
    }
    return image;
}

std::shared_ptr<const Picture> pictureOf(Image image, const Rect& area) {
    return std::make_shared<PixelPicture>(std::move(image), area);
}

} // namespace dudezaru
