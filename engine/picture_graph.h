// The picture work of one source as one libavfilter chain.
//
// The video path, the frame grab and the row thumbnails describe what a source's
// pictures need (turning them upright, deinterlacing, tone-mapping, scaling, padding)
// as a short filter description each; PictureGraph joins them behind a buffer source
// that declares the decoded pictures' size, aspect and pixel format, and ends in a sink
// that hands out the pictures the encoder (or the preview) takes. A source that needs
// nothing gets no graph at all: its pictures go on as they were decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
}

#include "av_ptr.h"

namespace engine {

// How the display matrix of a stream turns its stored pictures into the displayed ones.
struct Orientation {
    std::string filters;        // libavfilter chain, empty when the pictures are shown as stored
    bool quarter_turn = false;  // 90 or 270 degrees: width and height trade places
};
// From a display matrix (9 values, as libavutil keeps it), or none.
Orientation orientation_of(const int32_t* display_matrix);
Orientation orientation_of(const AVStream* stream);

// Perceptual quantiser (HDR10, and Dolby Vision's compatible base layers) and hybrid log-gamma.
bool is_hdr(AVColorTransferCharacteristic transfer);

// HDR to SDR: linear light in float, BT.2020 to BT.709 primaries, Hable's curve, then the
// output's transfer (BT.709), matrix and range in `out_format`. A size (width, height
// above 0) is scaled to on the way, in linear light.
std::string tone_map_filters(AVColorTransferCharacteristic in_transfer, AVColorPrimaries in_primaries,
                             AVColorSpace in_matrix, bool in_full, int width, int height, AVColorSpace out_matrix,
                             bool out_full, AVPixelFormat out_format);

// The filters that make a stream's decoded picture what a viewer is shown (upright, and
// SDR for an HDR stream), for single pictures: thumbnails, previews, the cover.
std::string shown_picture_filters(const AVStream* stream);

struct PictureShape {
    int width = 0;
    int height = 0;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    AVRational sample_aspect{0, 1};
    bool operator==(const PictureShape&) const = default;
};

struct FilterGraphDeleter {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};

class PictureGraph {
public:
    // Builds "buffer -> chain -> buffersink" for pictures of `in`, whose timestamps are
    // in `time_base`; the sink gives `out_format` (NONE: whatever the chain ends in).
    // `frame_rate` is the pictures' nominal rate, for filters that need one (0/1: none).
    // False, with the reason logged at error level, when libavfilter refuses the chain.
    bool build(const PictureShape& in, AVRational time_base, const std::string& chain, AVPixelFormat out_format,
               int threads, AVRational frame_rate = {0, 1});
    // A decoded picture in (it is not taken: the graph keeps its own reference), or
    // null once no more will come. Negative on failure.
    int push(AVFrame* picture);
    // The next finished picture: 0, AVERROR(EAGAIN) when the chain needs more, AVERROR_EOF
    // after the end was pushed and everything came out.
    int pull(AVFrame* picture);
    const PictureShape& input() const { return in_; }
    AVRational output_time_base() const;

private:
    std::unique_ptr<AVFilterGraph, FilterGraphDeleter> graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
    PictureShape in_;
};

// One picture through `chain` into `out_format`; null when libavfilter refuses (logged).
FramePtr filter_picture(const AVFrame* picture, const std::string& chain, AVPixelFormat out_format);

}  // namespace engine
