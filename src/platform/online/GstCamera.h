#pragma once

#include "platform/services/Camera.h"

#include <memory>

namespace dudezaru {

/// A camera through GStreamer, which is loaded at the first `open`. It is the default lens, since a
/// desktop has no front camera that is mounted upside down; its picture is upright, and mirrored.
class GstCamera final : public Camera {
public:
    /// `source` is the start of a GStreamer pipeline, such as "videotestsrc is-live=true"; an empty
    /// one stands for the first camera.
    explicit GstCamera(std::string source);
    ~GstCamera() override;

    bool open(Lens lens, CaptureMode mode) override;
    std::optional<Image> takeFrame() override;
    void close() override;

private:
    struct Gst;
    struct Capture;

    std::string source_;
    std::unique_ptr<Gst> gst_;
    std::unique_ptr<Capture> capture_;
};

} // namespace dudezaru
