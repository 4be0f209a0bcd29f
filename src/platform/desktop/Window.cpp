/*
 * Has the stage painted into a window's pixels and pushes out the parts that changed. `layOut`
 * fetches the surface, centres the picture and makes a painter for it; `present` calls it whenever
 * there is no painter, which is how `resized` takes effect. `picture_` serves both the painting
 * and the conversions between stage and window, so a click is matched to what is drawn there.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// `screen` made as large as fits `width` by `height`.
ScreenSize fitted(ScreenSize screen, double width, double height) {
    // The tighter side decides: 800 by 600 in 1200 by 750 takes the smaller of 1.5 and 1.25, which
    // gives 1000 by 750.
    const double scale = std::min(width / screen.width, height / screen.height);
    return {std::max(1, static_cast<int>(std::lround(screen.width * scale))),
            std::max(1, static_cast<int>(std::lround(screen.height * scale)))};
}

ScreenSize openingSize(ScreenSize screen) {
    constexpr int kTitleBar = 40;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
        (screen.width <= usable.w && screen.height <= usable.h)) {
        return screen;
    }
    return fitted(screen, usable.w, usable.h - kTitleBar);
}

SDL_Rect sdlRect(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

} // namespace

// SDL picks its driver in `SDL_Init`, so the driver hint must come before it, and the hint that
// depends on the driver after it, yet before the first window surface.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Dudezaru");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("no display to open a window on");
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Shared memory takes a quarter of the time and the memory that a texture does.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Window::Window(Stage& stage) : stage_(stage) {
    const ScreenSize size = openingSize(stage.screen());
    window_.reset(SDL_CreateWindow("Dudezaru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        fail("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window_.get(), size.width / 4, size.height / 4);
    SDL_StopTextInput();
    layOut();
}

void Window::layOut() {
    // The painter draws into the old surface's memory, which SDL may free when asked for a new
    // one.
    painter_.reset();
    surface_ = SDL_GetWindowSurface(window_.get());
    if (surface_ == nullptr) {
        fail("cannot draw in the window");
    }
    const Uint32 format = surface_->format->format;
    standIn_.reset(format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888
                       ? nullptr
                       : SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32,
                                                        SDL_PIXELFORMAT_XRGB8888));
    const ScreenSize size = fitted(stage_.screen(), surface_->w, surface_->h);
    picture_ = {(surface_->w - size.width) / 2, (surface_->h - size.height) / 2, size.width,
                size.height};
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0x3A, 0x2E, 0x4D));

    const SDL_Surface& canvas = standIn_ ? *standIn_ : *surface_;
    // `pitch` is in bytes, so the rows are stepped over as bytes and only the columns as whole
    // pixels.
    auto* row = static_cast<Uint8*>(canvas.pixels) + std::ptrdiff_t{picture_.y} * canvas.pitch;
    painter_.emplace(stage_, Canvas{reinterpret_cast<std::uint32_t*>(row) + picture_.x, size.width,
                                    size.height, canvas.pitch});
    // 0 makes the next `present` push the whole window, since the margins filled above are outside
    // the painter's picture.
    presentedRevision_ = 0;
}

void Window::present() {
    if (!painter_) {
        layOut();
    }
    std::vector<SDL_Rect> parts;
    for (const Rect& painted : painter_->paint()) {
        SDL_Rect part = sdlRect(Matrix::translation(picture_.x, picture_.y).map(painted));
        parts.push_back(part);
        if (standIn_) {
            // The blit writes the clipped rectangle back into `part`, while the entry in `parts`
            // stays as it was. Both surfaces have the same size, so the same coordinates serve for
            // both.
            SDL_BlitSurface(standIn_.get(), &parts.back(), surface_, &part);
        }
    }
    if (std::exchange(presentedRevision_, stage_.revision()) == 0) {
        exposed();
    } else if (!parts.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size()));
    }
}

bool Window::restless() const {
    return !painter_ || painter_->restless() || presentedRevision_ != stage_.revision();
}

// Pushes the surface out again as it stands; nothing is repainted.
void Window::exposed() const {
    SDL_UpdateWindowSurface(window_.get());
}

void Window::setIcon(Image icon) const {
    // Borrows the icon's pixels; SDL makes its own copy for the window, so this surface can go at
    // the end.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

Matrix Window::stageToWindow() const {
    const Rect view = stage_.view();
    const double scale = picture_.w / view.width;
    // Read from right to left: with a view 800 wide from 0 and a picture 400 wide at 100, the
    // scale is 0.5 and stage x 300 falls on 250.
    return Matrix::translation(picture_.x, picture_.y) * Matrix::scaling(scale, scale) *
           Matrix::translation(-view.x, -view.y);
}

Point Window::toStage(int x, int y) const {
    return stageToWindow().inverse().map(Point{static_cast<double>(x), static_cast<double>(y)});
}

SDL_Rect Window::toWindow(const Rect& onStage) const {
    return sdlRect(stageToWindow().map(onStage));
}

} // namespace dudezaru
