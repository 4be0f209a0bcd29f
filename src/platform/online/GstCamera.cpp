/*
 * Turns the output of a GStreamer pipeline into images that the caller fetches one by one. `open`
 * builds a pipeline for the wanted mode and starts it, `takeFrame` copies a frame out of its sink,
 * and `close` takes it down. The loaded library outlives each capture and serves the next `open`.
 */
#include "platform/online/GstCamera.h"

#include "platform/Log.h"
#include "platform/online/SharedLibrary.h"

#include <gst/app/gstappsink.h>

#include <algorithm>
#include <filesystem>

namespace dudezaru {
namespace {

constexpr const char* kFirstCamera = "/dev/video0";

// Cropping comes before scaling, so the picture is not stretched: for 320 by 320, a 640 by 480
// source is cut to 480 by 480 and then scaled. The sink holds one frame and drops older ones, so a
// slow caller gets the newest picture and no backlog.
std::string pipelineFor(const std::string& source, CaptureMode mode) {
    const std::string width = std::to_string(mode.width);
    const std::string height = std::to_string(mode.height);
    return source + " ! videorate drop-only=true max-rate=" + std::to_string(mode.framesPerSecond) +
           " ! videoconvert ! aspectratiocrop aspect-ratio=" + width + '/' + height +
           " ! videoscale ! videoconvert" + " ! video/x-raw,format=BGRA,width=" + width +
           ",height=" + height + " ! appsink name=sink max-buffers=1 drop=true";
}

} // namespace

struct GstCamera::Gst : SharedLibrary {
    Gst() : SharedLibrary("libgstapp-1.0.so.0") {
        // If this throws, `gst_` stays null and the next `open` tries again.
        if (gst_init_check(nullptr, nullptr, nullptr) == FALSE) {
            throw std::runtime_error("cannot start GStreamer");
        }
    }

    DUDEZARU_IMPORT(g_error_free);
    DUDEZARU_IMPORT(gst_app_sink_try_pull_sample);
    DUDEZARU_IMPORT(gst_bin_get_by_name);
    DUDEZARU_IMPORT(gst_buffer_extract);
    DUDEZARU_IMPORT(gst_element_set_state);
    DUDEZARU_IMPORT(gst_init_check);
    DUDEZARU_IMPORT(gst_mini_object_unref);
    DUDEZARU_IMPORT(gst_object_unref);
    DUDEZARU_IMPORT(gst_parse_launch_full);
    DUDEZARU_IMPORT(gst_sample_get_buffer);
};

struct GstCamera::Capture {
    Capture(const Gst& library, const std::string& source, CaptureMode wanted)
        : gst(library), mode(wanted) {
        GError* error = nullptr;
        pipeline = gst.gst_parse_launch_full(pipelineFor(source, mode).c_str(), nullptr,
                                             GST_PARSE_FLAG_FATAL_ERRORS, &error);
        // With the fatal flag a parse error leaves no pipeline, so only the error itself must be
        // freed. Its text is copied first, since it goes with it.
        if (error != nullptr) {
            const std::string reason = error->message;
            gst.g_error_free(error);
            throw std::runtime_error(reason);
        }
        // This returns a reference of its own, which the destructor gives back apart from that of
        // the pipeline.
        sink = gst.gst_bin_get_by_name(reinterpret_cast<GstBin*>(pipeline), "sink");
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture() {
        // GStreamer requires an element to be in the null state before its last reference is
        // dropped.
        gst.gst_element_set_state(pipeline, GST_STATE_NULL);
        gst.gst_object_unref(sink);
        gst.gst_object_unref(pipeline);
    }

    const Gst& gst;
    CaptureMode mode;
    GstElement* pipeline = nullptr;
    GstElement* sink = nullptr;
};

GstCamera::GstCamera(std::string source) : source_(std::move(source)) {}

GstCamera::~GstCamera() = default;

bool GstCamera::open(Lens lens, CaptureMode mode) {
    // The former capture ends even if the new one then fails, so the result always speaks of the
    // camera asked for now.
    close();
    if (lens != Lens::Default) {
        return false;
    }
    try {
        // The device is looked for only when no source was given; other sources may not need one.
        if (source_.empty() && !std::filesystem::exists(kFirstCamera)) {
            throw std::runtime_error("none is connected");
        }
        if (!gst_) {
            gst_ = std::make_unique<Gst>();
        }
        // Held locally until it plays. On a failure it is destroyed here, `capture_` stays null
        // and the result is false.
        auto capture =
            std::make_unique<Capture>(*gst_, source_.empty() ? "v4l2src" : source_, mode);
        if (gst_->gst_element_set_state(capture->pipeline, GST_STATE_PLAYING) ==
            GST_STATE_CHANGE_FAILURE) {
            throw std::runtime_error("it does not start");
        }
        capture_ = std::move(capture);
    } catch (const std::runtime_error& error) {
        log::warning(std::string("no camera: ") + error.what());
    }
    return capture_ != nullptr;
}

std::optional<Image> GstCamera::takeFrame() {
    if (!capture_) {
        return {};
    }
    GstSample* sample =
        gst_->gst_app_sink_try_pull_sample(reinterpret_cast<GstAppSink*>(capture_->sink), 0);
    // The time limit of 0 means no waiting, so null is the usual result between two frames.
    if (sample == nullptr) {
        return {};
    }
    Image frame(capture_->mode.width, capture_->mode.height);
    gst_->gst_buffer_extract(gst_->gst_sample_get_buffer(sample), 0, frame.pixels.data(),
                             frame.pixels.size() * sizeof frame.pixels[0]);
    // The buffer belongs to the sample, so the sample is released only after the pixels are
    // copied.
    gst_->gst_mini_object_unref(reinterpret_cast<GstMiniObject*>(sample));
    // Swaps left and right within each row, so A B C becomes C B A; the order of the rows stays.
    for (auto row = frame.pixels.begin(); row != frame.pixels.end(); row += frame.width) {
        std::reverse(row, row + frame.width);
    }
    return frame;
}

void GstCamera::close() {
    capture_.reset();
}

} // namespace dudezaru
