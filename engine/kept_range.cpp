// The kept part of an input, to the picture and to the sample.
//
// Seeking lands on a key frame (or an audio frame) before the trim start, and
// demuxers hand out whole packets past the trim end, so the decoders deliver more
// than the kept part on both sides. What lies outside it is cut here, before the
// sync of the video and audio paths sees it: pictures outside [start, end) are
// dropped, audio blocks are narrowed to the samples inside. Times are those of the
// run: the input's timestamp offset has already moved the trim start to the run's
// start time.
//
// An audio codec fills its last frame up to a whole one, and the decoder gives that
// filling out as sound; the container says where the sound really ends (the MP4 edit
// list, for one). Without a trim end the sound is cut there: otherwise each input of a
// join would add up to a frame of silence, and a hundred inputs drift by seconds.
#include <algorithm>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "transcode.h"

namespace engine {

namespace {

// A stream that never reaches the trim end (its track stops earlier, or its packets
// carry no times) must not keep the rest of a long file being read: once another
// stream of the input is this far past the end, the input ends anyway. Generous, so
// that a file whose sound is stored well ahead of its pictures still gives all of them
// (packets past the end are only read, not decoded).
constexpr int64_t kEndSlack_us = 5000000;

// More than any codec fills a last frame with (Vorbis frames reach 8192 samples): sound
// that starts this far past its stream's declared end shows the declaration wrong,
// and is kept.
constexpr int64_t kMaxFilling_us = 250000;

int64_t kept_start_us(const InputFile& input) {
    return input.seek ? state().run_start_time_us : INT64_MIN;
}

int64_t kept_end_us(const InputFile& input) {
    return input.duration_limit_us > 0 ? state().run_start_time_us + input.duration_limit_us : INT64_MAX;
}

// Where the sound of an input without a trim end stops: where its stream declares it
// ends, in run time. INT64_MAX when it declares nothing, when its length is only a
// guess from the bit rate, or when its sound already went on past that.
int64_t declared_sound_end_us(const InputFile& input, InputStream& ist, int64_t block_start_us) {
    const AVStream* st = ist.stream;
    if (ist.sound_past_declared_end || input.duration_us == AV_NOPTS_VALUE || st->duration == AV_NOPTS_VALUE ||
        st->duration <= 0)
        return INT64_MAX;
    const int64_t first = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    const int64_t end = av_rescale_q(first + st->duration, st->time_base, AV_TIME_BASE_Q) + input.ts_offset_us;
    if (block_start_us < end + kMaxFilling_us) return end;
    ist.sound_past_declared_end = true;
    return INT64_MAX;
}

// Narrows a decoded block to its samples [first, first + count) without copying them:
// the block's buffers stay referenced as they are, only its pointers move.
void narrow_block(AVFrame* block, int first, int count) {
    const auto fmt = static_cast<AVSampleFormat>(block->format);
    const int channels = block->ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(fmt);
    const int planes = planar ? channels : 1;
    const ptrdiff_t offset = static_cast<ptrdiff_t>(first) * av_get_bytes_per_sample(fmt) * (planar ? 1 : channels);
    for (int p = 0; p < planes; ++p) block->extended_data[p] += offset;
    if (block->extended_data != block->data)
        for (int p = 0; p < std::min(planes, AV_NUM_DATA_POINTERS); ++p) block->data[p] = block->extended_data[p];
    block->nb_samples = count;
}

}  // namespace

bool keep_in_range(const InputFile& input, InputStream& ist, AVFrame* frame, AVMediaType type) {
    const int64_t start = kept_start_us(input);
    int64_t end = kept_end_us(input);
    if (type == AVMEDIA_TYPE_AUDIO && end == INT64_MAX) end = declared_sound_end_us(input, ist, ist.pts_us);
    if (start == INT64_MIN && end == INT64_MAX) return true;
    if (type != AVMEDIA_TYPE_AUDIO) return ist.pts_us >= start && ist.pts_us < end;

    const int rate = frame->sample_rate;
    if (rate <= 0 || frame->nb_samples <= 0) return ist.pts_us >= start && ist.pts_us < end;
    const auto samples_until = [&](int64_t t_us) {
        return av_rescale_rnd(t_us - ist.pts_us, rate, 1000000, AV_ROUND_NEAR_INF);
    };
    const int64_t first = start == INT64_MIN ? 0 : std::clamp<int64_t>(samples_until(start), 0, frame->nb_samples);
    const int64_t last =
        end == INT64_MAX ? frame->nb_samples : std::clamp<int64_t>(samples_until(end), 0, frame->nb_samples);
    if (last <= first) return false;
    if (first > 0 || last < frame->nb_samples) {
        narrow_block(frame, static_cast<int>(first), static_cast<int>(last - first));
        ist.pts_us += av_rescale(first, 1000000, rate);
    }
    return true;
}

bool keep_cue_in_range(const InputFile& input, int64_t* start_us, int64_t* end_us) {
    // Before the file's start there is nothing to show it on.
    *start_us = std::max({*start_us, kept_start_us(input), state().run_start_time_us});
    *end_us = std::min(*end_us, kept_end_us(input));
    return *end_us > *start_us;
}

bool past_kept_end(const InputFile& input, InputStream& ist, const AVPacket* pkt) {
    const int64_t end = kept_end_us(input);
    if (end == INT64_MAX) return false;
    const int64_t ts = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
    if (ts == AV_NOPTS_VALUE) return false;
    // Packets come in decoding order and a picture is never shown before it is decoded,
    // so a packet decoded at or after the end holds nothing of the kept part, nor does
    // any later packet of its stream.
    const int64_t ts_us = av_rescale_q(ts, ist.stream->time_base, AV_TIME_BASE_Q);
    if (ts_us < end) return false;
    ist.past_end = true;
    if (ts_us >= end + kEndSlack_us) ist.past_end_far = true;
    return true;
}

bool kept_part_read(const Run& run, const InputFile& input) {
    if (input.duration_limit_us <= 0) return false;
    bool all = true;
    for (int i = 0; i < input.stream_count; ++i) {
        const InputStream& ist = run.ist[static_cast<size_t>(input.first_stream + i)];
        // Subtitles are sparse: a stream may have no cue past the end at all.
        if (ist.discard || ist.stream->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE) continue;
        if (ist.past_end_far) return true;
        all = all && ist.past_end;
    }
    return all;
}

}  // namespace engine
