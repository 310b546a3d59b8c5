// Audio path: sync against the output clock, resampling and format conversion
// through libswresample, volume, and framing into the encoder's frame size.
//
// The sync position counts samples handed to the encoder. Before each decoded
// block is converted, the engine compares where the block belongs (its input time)
// with where the output stands (sync position, minus the resume offset of the
// current input, plus what waits in the FIFO and inside the resampler). Large
// differences at the start of an input, or beyond the drift threshold, are closed
// at once by dropping input samples or inserting silence; small ones are handed to
// the resampler's compensation, spread over one second.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "transcode.h"

namespace engine {

namespace {

bool same_layout(const AVChannelLayout& a, const AVChannelLayout& b) { return av_channel_layout_compare(&a, &b) == 0; }

// The format the resampler gives: the encoder's, or the limiter's when there is one.
AVSampleFormat converted_format(const OutputStreamState& out) {
    return out.limiter ? DownmixLimiter::kInputFormat : out.enc->sample_fmt;
}

bool make_resampler(OutputRecord& rec, const AVFrame* block, AVCodecContext* enc) {
    auto& st = state().settings;
    AVChannelLayout in_layout{};
    if (block->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || block->ch_layout.nb_channels == 0)
        av_channel_layout_default(&in_layout, block->ch_layout.nb_channels > 0 ? block->ch_layout.nb_channels : 1);
    else
        av_channel_layout_copy(&in_layout, &block->ch_layout);
    OutputStreamState& out = *rec.out;
    if (in_layout.nb_channels > enc->ch_layout.nb_channels && !out.limiter) {
        auto limiter = std::make_unique<DownmixLimiter>();
        // Without the limiter the mix still works, divided to stay under full scale.
        if (limiter->open(enc->ch_layout, enc->sample_rate, enc->sample_fmt)) out.limiter = std::move(limiter);
    }
    SwrContext* swr = nullptr;
    int ret = swr_alloc_set_opts2(&swr, &enc->ch_layout, converted_format(out), enc->sample_rate, &in_layout,
                                  static_cast<AVSampleFormat>(block->format), block->sample_rate, 0, nullptr);
    if (ret >= 0) {
        // The resampler the engine was designed around: 16 taps, 2^10 phases, no
        // linear interpolation, cut-off at 0.8 of Nyquist.
        av_opt_set_int(swr, "filter_size", 16, 0);
        av_opt_set_int(swr, "phase_shift", 10, 0);
        av_opt_set_int(swr, "linear_interp", 0, 0);
        av_opt_set_double(swr, "cutoff", 0.8, 0);
        // Fewer output channels: centre and surrounds join the fronts at -3 dB. With
        // the limiter the sum is left whole (it keeps the source's loudness; the
        // limiter holds its peaks under full scale); without it the matrix is scaled
        // so that no output sum can pass full scale.
        av_opt_set_double(swr, "center_mix_level", M_SQRT1_2, 0);
        av_opt_set_double(swr, "surround_mix_level", M_SQRT1_2, 0);
        av_opt_set_double(swr, "rematrix_maxval", out.limiter ? static_cast<double>(INT_MAX) : 1.0, 0);
        // Compensation needs the resampling stage even when the rates are equal.
        if (st.audio_sync > 1) av_opt_set_int(swr, "flags", SWR_FLAG_RESAMPLE, 0);
        ret = swr_init(swr);
    }
    if (ret < 0) {
        swr_free(&swr);
        log_error(nullptr,
                  "Can not resample %d channels to %d channels.\nYou can try to convert it to 2 channels first, then "
                  "convert to %d channel",
                  in_layout.nb_channels, enc->ch_layout.nb_channels, enc->ch_layout.nb_channels);
        av_channel_layout_uninit(&in_layout);
        return false;
    }
    rec.swr.reset(swr);
    rec.swr_in_rate = block->sample_rate;
    rec.swr_in_fmt = block->format;
    rec.swr_out_fmt = converted_format(out);
    av_channel_layout_uninit(&rec.swr_in_layout);
    rec.swr_in_layout = in_layout;
    return true;
}

template <typename T>
void scale_samples(T* p, size_t count, int volume) {
    for (size_t i = 0; i < count; ++i) {
        if constexpr (std::is_floating_point_v<T>) {
            T v = p[i] * static_cast<T>(volume) / static_cast<T>(256);
            p[i] = v > 1 ? 1 : v < -1 ? -1 : v;
        } else if constexpr (sizeof(T) == 2) {
            const int v = (volume * p[i] + 128) >> 8;
            p[i] = static_cast<T>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        } else {
            const int64_t v = (static_cast<int64_t>(volume) * p[i] + 128) >> 8;
            p[i] = static_cast<T>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
        }
    }
}

// Gain in 1/256 steps on samples in the encoder's format.
void apply_volume(uint8_t** data, int samples, int channels, AVSampleFormat fmt, int volume) {
    const bool planar = av_sample_fmt_is_planar(fmt);
    const int planes = planar ? channels : 1;
    const size_t count = static_cast<size_t>(samples) * (planar ? 1 : channels);
    for (int p = 0; p < planes; ++p) {
        switch (av_get_packed_sample_fmt(fmt)) {
        case AV_SAMPLE_FMT_S16: scale_samples(reinterpret_cast<int16_t*>(data[p]), count, volume); break;
        case AV_SAMPLE_FMT_S32: scale_samples(reinterpret_cast<int32_t*>(data[p]), count, volume); break;
        case AV_SAMPLE_FMT_FLT: scale_samples(reinterpret_cast<float*>(data[p]), count, volume); break;
        case AV_SAMPLE_FMT_DBL: scale_samples(reinterpret_cast<double*>(data[p]), count, volume); break;
        default: break;
        }
    }
}

// Encodes every whole frame waiting in the FIFO (and, with `final`, the rest).
int encode_fifo(Run& run, OutputStreamState& out, bool final) {
    AVCodecContext* enc = out.enc;
    const int frame_size = enc->frame_size > 1 ? enc->frame_size : 0;
    AVAudioFifo* fifo = out.fifo.get();
    while (true) {
        const int available = av_audio_fifo_size(fifo);
        int take = frame_size ? frame_size : available;
        if (available <= 0 || (available < take && !final)) break;
        int pad_to = take;
        if (available < take) {
            take = available;
            // Encoders that cannot take a short last frame get silence up to a full one.
            if (enc->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) pad_to = take;
        }
        FramePtr frame(av_frame_alloc());
        frame->nb_samples = pad_to;
        frame->format = enc->sample_fmt;
        frame->sample_rate = enc->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout);
        if (av_frame_get_buffer(frame.get(), 0) < 0) return -2;
        if (pad_to > take)
            av_samples_set_silence(frame->extended_data, take, pad_to - take, enc->ch_layout.nb_channels, enc->sample_fmt);
        av_audio_fifo_read(fifo, reinterpret_cast<void**>(frame->extended_data), take);
        frame->pts = out.sync_opts;
        // A frame the encoder refuses is lost and the run goes on; the stage says so.
        if (encode_and_write(run, out, std::move(frame)) < 0) return -2;
        out.sync_opts += pad_to;
        out.samples_fed += take;
        ++out.frames;
    }
    return 0;
}

// Converts what the resampler gives for `count` input samples (none: only what it
// holds) into the FIFO and encodes the whole frames. Returns -2 when the run must fail.
int convert_into_fifo(Run& run, OutputRecord& rec, const uint8_t** in, int count) {
    OutputStreamState& out = *rec.out;
    AVCodecContext* enc = out.enc;
    SwrContext* swr = rec.swr.get();
    const int capacity = swr_get_out_samples(swr, count);
    if (capacity <= 0) return 0;
    const AVSampleFormat format = converted_format(out);
    uint8_t** converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, enc->ch_layout.nb_channels, capacity, format, 0) < 0) {
        log_error(nullptr, "Could not alloc audio buf.\n");
        return -2;
    }
    const int n = swr_convert(swr, converted, capacity, in, count);
    int result = 0;
    if (n < 0) {
        log_error(nullptr, "audio convert failed\n");
        result = -2;
    } else if (n > 0) {
        const int volume = state().settings.volume;
        if (volume != 256) apply_volume(converted, n, enc->ch_layout.nb_channels, format, volume);
        const bool stored = out.limiter
                                ? out.limiter->push(converted, n, out.fifo.get()) >= 0
                                : av_audio_fifo_write(out.fifo.get(), reinterpret_cast<void**>(converted), n) >= n;
        if (!stored)
            log_error(nullptr, "Allocate memory error.\n");
        else
            result = encode_fifo(run, out, false);
    }
    av_freep(&converted[0]);
    av_freep(&converted);
    return result;
}

// The first AAC sound of an MP4 output: the encoder's priming, the sound's length, and
// the silence that fills its last frame.
void note_gapless(const OutputStreamState& out) {
    auto& s = state();
    const AVCodecContext* enc = out.enc;
    if (s.gapless.length > 0 || enc->codec_id != AV_CODEC_ID_AAC || out.samples_fed <= 0 || !s.output) return;
    const char* format = s.output->oformat->name;
    if (std::strcmp(format, "mp4") && std::strcmp(format, "ipod") && std::strcmp(format, "mov")) return;
    const int64_t frame = enc->frame_size > 0 ? enc->frame_size : 1024;
    const int64_t priming = std::max(enc->initial_padding, 0);
    const int64_t frames = (priming + out.samples_fed + frame - 1) / frame;
    s.gapless.priming = priming;
    s.gapless.length = out.samples_fed;
    s.gapless.padding = frames * frame - priming - out.samples_fed;
}

} // namespace

int write_audio(Run& run, OutputRecord& rec, InputStream& ist, AVFrame* block) {
    auto& s = state();
    const auto& st = s.settings;
    OutputStreamState& out = *rec.out;
    AVCodecContext* enc = out.enc;
    if (!enc || !out.fifo || block->nb_samples <= 0) return 0;

    if (!rec.swr || rec.swr_in_rate != block->sample_rate || rec.swr_in_fmt != block->format ||
        rec.swr_out_fmt != converted_format(out) ||
        (block->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && !same_layout(rec.swr_in_layout, block->ch_layout))) {
        if (!make_resampler(rec, block, enc)) return -2;
    }
    SwrContext* swr = rec.swr.get();
    const int out_rate = enc->sample_rate;
    const int in_rate = block->sample_rate;
    const double t_in = static_cast<double>(ist.pts_us - s.run_start_time_us) / 1e6;
    const int64_t waiting =
        av_audio_fifo_size(out.fifo.get()) + swr_get_delay(swr, out_rate) + (out.limiter ? out.limiter->held() : 0);

    int skip = 0;
    if (st.audio_sync != 0) {
        const double delta = t_in * out_rate - static_cast<double>(out.sync_opts - out.resume) - static_cast<double>(waiting);
        if (std::fabs(delta) > 50) {
            if (ist.is_start || std::fabs(delta) > st.audio_drift * out_rate) {
                const int in_delta = static_cast<int>(std::clamp(
                    delta * in_rate / out_rate, -static_cast<double>(INT_MAX), static_cast<double>(INT_MAX)));
                ist.is_start = false;
                if (in_delta < 0) {
                    skip = std::min(-in_delta, block->nb_samples);
                    if (skip == block->nb_samples) return 0;
                } else if (in_delta > 0 && !plausible_jump(s.inputs[ist.file], t_in, delta / out_rate)) {
                    if (!ist.jump_reported)
                        log_error(nullptr, "%s: the sound's timestamps jump %.0f s ahead; the jump is ignored\n",
                                  s.inputs[ist.file].path.c_str(), delta / out_rate);
                    ist.jump_reported = true;
                } else if (in_delta > 0) {
                    // Silence never takes the output past the input's end.
                    const int64_t room = fill_limit(run, out) - out.sync_opts - waiting;
                    const int fill = static_cast<int>(
                        std::clamp<double>(static_cast<double>(room) * in_rate / out_rate, 0, in_delta));
                    // A second at a time, so that a long pause never sits in memory whole
                    // and a stop is not kept waiting.
                    for (int left = fill; left > 0 && !s.stop; left -= in_rate) {
                        swr_inject_silence(swr, std::min(left, in_rate));
                        if (convert_into_fifo(run, rec, nullptr, 0) == -2) return -2;
                    }
                }
            } else if (st.audio_sync > 1) {
                const int max = st.audio_sync;
                const int comp = static_cast<int>(std::clamp(delta, -static_cast<double>(max), static_cast<double>(max)));
                swr_set_compensation(swr, comp, out_rate);
            }
        }
    } else {
        const int64_t pending = av_audio_fifo_size(out.fifo.get());
        out.sync_opts = std::min<int64_t>(out.resume + std::llrint(t_in * out_rate) - pending,
                                          std::max(out.sync_opts, fill_limit(run, out) - pending));
    }

    const auto in_fmt = static_cast<AVSampleFormat>(block->format);
    const int in_channels = block->ch_layout.nb_channels;
    const int bytes = av_get_bytes_per_sample(in_fmt);
    const uint8_t* in[AV_NUM_DATA_POINTERS * 8] = {};
    const int planes = av_sample_fmt_is_planar(in_fmt) ? in_channels : 1;
    for (int p = 0; p < planes && p < static_cast<int>(sizeof in / sizeof in[0]); ++p)
        in[p] = block->extended_data[p] + static_cast<ptrdiff_t>(skip) * bytes * (planes == 1 ? in_channels : 1);
    const int in_count = block->nb_samples - skip;

    // A huge block (a damaged size) is converted a second at a time, so its cost in
    // memory stays that of one second and a stop is honoured between the pieces.
    const int step = std::max(in_rate, 1);
    const int stride = bytes * (planes == 1 ? in_channels : 1);
    for (int done = 0; done < in_count && !s.stop; done += step) {
        const uint8_t* piece[AV_NUM_DATA_POINTERS * 8] = {};
        for (int p = 0; p < planes && p < static_cast<int>(sizeof piece / sizeof piece[0]); ++p)
            piece[p] = in[p] + static_cast<ptrdiff_t>(done) * stride;
        const int r = convert_into_fifo(run, rec, piece, std::min(step, in_count - done));
        if (r != 0) return r;
    }
    return 0;
}

int drain_resampler(Run& run, OutputRecord& rec) {
    if (rec.out->type != AVMEDIA_TYPE_AUDIO || !rec.swr || !rec.out->fifo || !rec.out->enc) return 0;
    if (rec.swr_out_fmt != converted_format(*rec.out)) return 0;
    if (swr_get_out_samples(rec.swr.get(), 0) <= 0) return 0;
    return convert_into_fifo(run, rec, nullptr, 0);
}

int flush_audio(Run& run, OutputStreamState& out) {
    if (!out.fifo || !out.enc) return 0;
    if (out.limiter && out.limiter->finish(out.fifo.get()) < 0) log_error(nullptr, "Allocate memory error.\n");
    if (encode_fifo(run, out, true) == -2) return -2;
    note_gapless(out);
    return encode_and_write(run, out, nullptr);
}

} // namespace engine
