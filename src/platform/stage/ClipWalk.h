#pragma once

#include "platform/stage/Clip.h"
#include "platform/stage/DisplayList.h"

namespace dudezaru {

/// The walks over a tree of clips that see its pictures.
class ClipWalk {
public:
    /// What shows of `root` within `screen`, which `toPixels` maps the stage onto.
    static DisplayList display(const Clip& root, const Matrix& toPixels, const Rect& screen);
    /// The pictures that the frames `first` to `last` of `clip` would show, about where they would.
    static DisplayList foresee(const Clip& clip, int first, int last, const Matrix& toPixels);
    /// The innermost clip with a shape at `point` that takes touches.
    static Clip* hit(Clip& root, Point point);
    static Rect bounds(const Clip& clip);
    /// `clip` and all visible clips in it.
    static void forEachOnShow(Clip& clip, const std::function<void(Clip&)>& visit);

private:
    class Collector;
    class Finder;

    static Rect boundsWithin(const Clip& clip, const Matrix& matrix);
    static void foresee(const Symbol& symbol, int first, int last, const PaintStep& around,
                        Stage& stage, DisplayList& list);
    /// Calls `visit(layer, child)` for all that is present and visible in `clip`, until it returns
    /// true. `child` is null for a picture.
    template <class Visit>
    static bool forContent(const Clip& clip, bool frontFirst, Visit visit);
};

} // namespace dudezaru
