// What the probe's two picture grabs share: engine_grab_frame (the first picture from
// the key frame before a time, for thumbnails) and engine_grab_frame_at (the picture
// on screen at the time itself, for the trim dialog).
#pragma once

#include <string>

#include "av_ptr.h"
#include "engine.h"

namespace engine {

// The probe's context and the time a grab asks for (*position_us); null, with the
// reason logged, when nothing is open or the time is no time.
AVFormatContext* grab_source(const char* time_text, const PreviewImage* picture, int64_t* position_us);

// Opens the decoder of the probe's first moving video stream: 1 opened (*index is the
// stream), 3 no decoder for it, 0 no video stream or the decoder does not open; each
// failure logged with the grab's own message. thread_count: the decoder's threads, 0
// for as many as there are processors; -1 the engine's thread setting.
int open_video_decoder(const AVFormatContext* ic, int* index, CodecPtr& decoder, int thread_count = -1);

// Scales one decoded picture into the caller's packed RGB24 buffer through rgb (a
// frame of the picture's size); the scaler follows the picture's size and format. The
// picture of a stream shown turned, or in HDR, is made what the viewer is shown first
// (`shown`: the filters of shown_picture_filters).
bool copy_picture(const AVFrame* frame, ScalerPtr& scaler, AVFrame* rgb, PreviewImage* picture,
                  const std::string& shown = {});

// Forgets where engine_grab_frame_at stopped (its decoder and kept pictures): the
// probe context is closed, or something else read from it.
void reset_grab_cursor();

}  // namespace engine
