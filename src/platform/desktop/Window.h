#pragma once

#include "platform/Handle.h"
#include "platform/stage/Painter.h"
#include "platform/stage/Stage.h"

#include <SDL.h>

namespace dudezaru {

/// Shows the stage in a window. The picture keeps the shape of the stage's screen, as large as the
/// window allows.
class Window {
public:
    /// Throws `std::runtime_error` if there is no display.
    explicit Window(Stage& stage);

    /// Paints and presents what has changed.
    void present();
    /// True if `present` has something to do even though no timer comes due.
    bool restless() const;
    /// The window has a new size, or its pixels were lost.
    void resized() { painter_.reset(); }
    void exposed() const;

    void setIcon(Image icon) const;
    Point toStage(int x, int y) const;
    SDL_Rect toWindow(const Rect& onStage) const;

private:
    /// SDL's video, for as long as the window lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void layOut();
    Matrix stageToWindow() const;

    Stage& stage_;
    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    SDL_Surface* surface_ = nullptr;
    /// Painted on in place of the window's surface, where that has an unusual pixel format.
    Handle<SDL_Surface, SDL_FreeSurface> standIn_;
    /// Where the picture lies in the window.
    SDL_Rect picture_{0, 0, 1, 1};
    std::optional<Painter> painter_;
    std::uint64_t presentedRevision_ = 0;
};

} // namespace dudezaru
