#include "platform/stage/SvgPicture.h"

#include "platform/stage/ArtLibrary.h"
#include "platform/stage/Cairo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <mutex>
#include <optional>

namespace dudezaru {
namespace {

using Document = Handle<RsvgHandle, g_object_unref>;

/// For measuring. The root has no view box, so any size will do.
constexpr RsvgRectangle kViewport{0, 0, 640, 960};

bool namesCurrentColor(const std::string& markup) {
    return markup.find("currentColor") != std::string::npos;
}

/// Where a picture is drawn, coarsely. It does not depend on how the picture was ever painted.
class Outline {
public:
    explicit Outline(const Picture& picture) {
        constexpr double kMostCells = 256;
        constexpr std::uint32_t kLeastAlpha = 8;
        const Rect bounds = picture.bounds();
        scale_ = std::min(1.0, kMostCells / std::max(bounds.width, bounds.height));
        area_ = Matrix::scaling(scale_, scale_).map(bounds).roundedOut();
        const Image image = picture.rasterise(area_, {scale_, scale_}, 0);
        drawn_.reserve(image.pixels.size());
        for (const std::uint32_t pixel : image.pixels) {
            drawn_.push_back((pixel >> 24U) >= kLeastAlpha);
        }
    }

    /// `point` lies within the picture's bounds.
    bool contains(Point point) const {
        const double cell = std::floor(point.y * scale_ - area_.y) * area_.width +
                            std::floor(point.x * scale_ - area_.x);
        const auto index = static_cast<std::size_t>(std::max(cell, 0.0));
        return index < drawn_.size() && drawn_[index];
    }

private:
    double scale_;
    Rect area_;
    std::vector<bool> drawn_;
};

class SvgPicture final : public Picture {
public:
    SvgPicture(std::string body, std::vector<SharedMarkup> definitions, std::string file)
        : body_(std::move(body)), definitions_(std::move(definitions)), file_(std::move(file)),
          usesCurrentColor_(
              namesCurrentColor(body_) ||
              std::any_of(definitions_.begin(), definitions_.end(),
                          [](const auto& text) { return namesCurrentColor(*text); })) {}

    Rect bounds() const override {
        const std::lock_guard lock(mutex_);
        if (!bounds_) {
            Document document = parse(0);
            RsvgRectangle ink{};
            rsvg_handle_get_geometry_for_layer(document.get(), "#picture", &kViewport, &ink,
                                               nullptr, nullptr);
            bounds_ = {ink.x, ink.y, ink.width, ink.height};
            if (!usesCurrentColor_) {
                spare_ = std::move(document);
            }
        }
        return *bounds_;
    }

    void draw(cairo_t* cr, Color current) const override {
        Document document = takeSpare();
        if (!document) {
            document = parse(current);
        }
        // librsvg composes whatever has an opacity on a surface that covers only the viewport, so
        // the viewport is laid over what is being drawn and the picture is moved back into place.
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        cairo_clip_extents(cr, &left, &top, &right, &bottom);
        const RsvgRectangle viewport{left, top, right - left, bottom - top};
        const std::string shift =
            fmt::format("#picture{{transform:translate({:f}px,{:f}px)}}", -left, -top);
        rsvg_handle_set_stylesheet(document.get(), reinterpret_cast<const guint8*>(shift.data()),
                                   shift.size(), nullptr);
        rsvg_handle_render_document(document.get(), cr, &viewport, nullptr);
    }

    bool usesCurrentColor() const override { return usesCurrentColor_; }

    bool contains(Point point) const override {
        if (!bounds().contains(point)) {
            return false;
        }
        prepareContains();
        return outline_->contains(point);
    }

    void prepareContains() const override {
        // A large picture takes a frame or more to parse and draw, so the thread that draws
        // pictures ahead makes its outline too, and a touch that comes first waits for it here.
        std::call_once(outlined_, [this] { outline_.emplace(*this); });
    }

private:
    Document takeSpare() const {
        const std::lock_guard lock(mutex_);
        return std::move(spare_);
    }

    Document parse(Color current) const {
        std::array<char, 8> color{};
        std::snprintf(color.data(), color.size(), "#%06X", current & 0xFFFFFFU);
        std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" overflow="visible" color=")";
        text.append(color.data()).append(R"("><defs>)");
        for (const SharedMarkup& definition : definitions_) {
            text += *definition;
        }
        text.append(R"(</defs><g id="picture">)").append(body_).append("</g></svg>");

        GError* failure = nullptr;
        Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                    text.size(), &failure));
        if (const Handle<GError, g_error_free> error{failure}) {
            throw ArtError(file_ + ": " + error->message);
        }
        return document;
    }

    std::string body_;
    std::vector<SharedMarkup> definitions_;
    std::string file_;
    bool usesCurrentColor_;

    mutable std::mutex mutex_;
    mutable std::optional<Rect> bounds_;
    /// Parsed for measuring and kept for the drawing that nearly always follows. Parsed documents
    /// are large, so no other is kept.
    mutable Document spare_;
    mutable std::once_flag outlined_;
    mutable std::optional<Outline> outline_;
};

} // namespace

std::shared_ptr<const Picture> svgPicture(std::string body, std::vector<SharedMarkup> definitions,
                                          std::string file) {
    return std::make_shared<SvgPicture>(std::move(body), std::move(definitions), std::move(file));
}

} // namespace dudezaru
