// The engine's probe context as a source item uses it, behind one seam: tests can
// answer opens and grabs as they need (a grab that finds no decoder, a seek that
// misses the key frame) without media that behaves that way. LiveSourceProbe
// forwards to the engine_* operation of the same name, arguments and result unchanged.
#pragma once

#include <cstdint>

#include "engine.h"

class SourceProbe {
public:
    virtual ~SourceProbe() = default;
    virtual int open(const char* path_utf8, int use_directshow) = 0;
    virtual int close() = 0;
    virtual int info_estimate(MediaInfo* info) = 0;
    virtual int grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us) = 0;
    // The picture on screen at the time (engine_grab_frame_at); a probe that cannot
    // decode up to a time gives the key frame's picture that grab_frame gives.
    virtual int grab_frame_at(const char* time_text, PreviewImage* picture, int64_t* position_us) {
        return grab_frame(time_text, picture, position_us);
    }
    // A probe that cannot show cover art has none to give.
    virtual int grab_cover(PreviewImage*) { return 0; }
    // What grab_frame would answer about the video's decoder (1, 3 or 0), decoding
    // nothing; a probe that cannot tell takes the decoder to be there.
    virtual int video_decoder() { return 1; }
};

class LiveSourceProbe final : public SourceProbe {
public:
    int open(const char* path_utf8, int use_directshow) override {
        return engine_probe_open(path_utf8, use_directshow);
    }
    int close() override { return engine_probe_close(); }
    int info_estimate(MediaInfo* info) override { return engine_probe_info_estimate(info); }
    int grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us) override {
        return engine_grab_frame(time_text, picture, position_us);
    }
    int grab_frame_at(const char* time_text, PreviewImage* picture, int64_t* position_us) override {
        return engine_grab_frame_at(time_text, picture, position_us);
    }
    int grab_cover(PreviewImage* picture) override { return engine_grab_cover(picture); }
    int video_decoder() override { return engine_probe_video_decoder(); }
};
