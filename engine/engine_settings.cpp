// Engine lifetime, the job reset and the plain setters.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <libavutil/parseutils.h>
#include <libavutil/pixdesc.h>
}

#include "engine_state.h"

using engine::log_error;
using engine::state;

namespace {

// Converts a wide string to UTF-8 (UTF-32 wchar_t on Linux and macOS, UTF-16 on Windows)
// and cuts it to at most max_bytes bytes at a character boundary.
std::string wide_to_utf8(const wchar_t* text, size_t max_bytes) {
    // Null text gives an empty string, so a caller can hand over an unset field and it ends up
    // cleared.
    std::string out;
    if (!text) return out;
    for (const wchar_t* p = text; *p; ++p) {
        uint32_t cp = static_cast<uint32_t>(*p);
        if constexpr (sizeof(wchar_t) == 2) {
            // A high surrogate joins the low one after it. Reading p[1] stays inside the text
            // because *p is not zero: at worst it is the terminator, which fails the range test.
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra ++p
            // keeps the low half from being read again as a character.
            if (cp >= 0xD800 && cp <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(p[1]) - 0xDC00);
                ++p;
            }
        }
        // A surrogate without its partner, or a value beyond Unicode, becomes the replacement
        // character U+FFFD, so the output stays valid UTF-8. A negative wchar_t lands here too,
        // since the cast made it a very large number.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        char buf[4];
        size_t n;
        if (cp < 0x80) {
            buf[0] = static_cast<char>(cp);
            n = 1;
        } else if (cp < 0x800) {
            buf[0] = static_cast<char>(0xC0 | (cp >> 6));
            buf[1] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 2;
        } else if (cp < 0x10000) {
            // Example for three bytes, U+20AC: the top four bits give E2, the middle six give 82
            // and the low six give AC.
            buf[0] = static_cast<char>(0xE0 | (cp >> 12));
            buf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            buf[2] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 3;
        } else {
            buf[0] = static_cast<char>(0xF0 | (cp >> 18));
            buf[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            buf[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            buf[3] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 4;
        }
        // The loop ends at the first character that does not fit, even if a later one is shorter,
        // so the result is a prefix of the text. With a limit of 255 and 254 bytes written, a
        // two-byte character ends it at 254.
        if (out.size() + n > max_bytes) break; // never split a character
        out.append(buf, n);
    }
    return out;
}

// A number in any base when the whole text is one, else up to four characters,
// the first in the low byte.
unsigned parse_tag(const char* text) {
    if (!text) return 0;
    char* end = nullptr;
    const unsigned long n = std::strtoul(text, &end, 0);
    // The number counts only if strtoul used up the whole text and read at least one digit. Base 0
    // takes 0x as hexadecimal and a leading 0 as octal. A tag made of digits alone, such as
    // "1234", is therefore a number and not four characters.
    if (end && *end == '\0' && end != text) return static_cast<unsigned>(n);
    unsigned tag = 0;
    // Example: "avc1" gives 0x31637661, with 'a' (0x61) in the low byte. Shorter text leaves the
    // high bytes zero. The cast to unsigned char keeps a byte above 0x7F from being sign-extended
    // over the other bytes.
    for (int i = 0; i < 4 && text[i]; ++i) tag |= static_cast<unsigned>(static_cast<unsigned char>(text[i])) << (8 * i);
    return tag;
}

// The slots own their encoder contexts, but their streams belong to the output context and go with
// it. The file is closed while that context still exists, because close_output_file works from it.
// With no output open only the slots are cleared.
void close_output() {
    auto& s = state();
    for (auto& slot : s.out_slots) avcodec_free_context(&slot.enc);
    s.out_slots.clear();
    if (s.output) {
        engine::close_output_file(s.output);
        avformat_free_context(s.output);
        s.output = nullptr;
    }
}

} // namespace

int engine_init() {
    auto& s = state();
    // FFmpeg reads option and rate texts ("29.97", "0.71") and writes numbers through
    // the C library's strtod and printf, and x264 reads its settings with atof: all of
    // them take the decimal point from LC_NUMERIC, which a program that follows the
    // user's locale (Qt's application object sets it from the environment) has made a
    // comma in much of Europe. Numbers for the engine are always written with a point,
    // so the process reads and writes them the C way; the front ends show numbers in the
    // user's form through QLocale, which does not depend on LC_NUMERIC.
    std::setlocale(LC_NUMERIC, "C");
    // A repeated call sets the number format again but stops here, so the default contexts are not
    // allocated a second time over the live ones.
    if (s.initialised) return 1;
    engine::install_log_callback();
    // One generic context for each media type holds option values and never decodes or encodes
    // here. Allocated without a codec, it does not get the wanted type by itself, so the type is
    // written in by hand. engine_set_bitrate reads its value back from these.
    for (int type = 0; type < AVMEDIA_TYPE_NB; ++type) {
        s.codec_defaults[type] = avcodec_alloc_context3(nullptr);
        s.codec_defaults[type]->codec_type = static_cast<AVMediaType>(type);
    }
    s.format_defaults = avformat_alloc_context();
    s.scaler_defaults = sws_getContext(16, 16, AV_PIX_FMT_YUV420P, 16, 16, AV_PIX_FMT_YUV420P,
                                       s.settings.scaler_flags, nullptr, nullptr, nullptr);
    s.initialised = 1;
    return 1;
}

int engine_shutdown() {
    auto& s = state();
    if (!s.initialised) return 1;
    // The reset must come before initialised is cleared, because engine_reset returns at once when
    // that flag is 0 and the job's files and contexts would stay open.
    engine_reset();
    // Taken by reference, so avcodec_free_context also nulls the stored pointers. The format and
    // scaler pointers are nulled by hand below, and a later engine_init can then build everything
    // again.
    for (auto& ctx : s.codec_defaults) avcodec_free_context(&ctx);
    avformat_free_context(s.format_defaults);
    s.format_defaults = nullptr;
    sws_freeContext(s.scaler_defaults);
    s.scaler_defaults = nullptr;
    s.initialised = 0;
    return 1;
}

// Releases the job's objects first and then puts the values back. The default contexts,
// keep_aspect, threads, pipelined, the CPU fraction and the preview target are left alone, so a
// front end need not set the latter again for each job.
int engine_reset() {
    auto& s = state();
    if (!s.initialised) return 1;
    engine::probe_close();
    close_output();
    // Inputs hold raw FFmpeg pointers that a plain assignment does not free, so release_input has
    // to run before the next loop overwrites the entries.
    for (int i = 0; i < s.input_count; ++i) engine::release_input(s.inputs[i]);
    for (auto& input : s.inputs) input = engine::InputFile{};
    s.input_count = 0;
    for (auto& map : s.maps) map = engine::StreamMap{};
    s.map_count = 0;
    s.applied_options.clear();
    s.encoder_private.clear();
    s.meta_title.clear();
    s.meta_author.clear();
    s.meta_copyright.clear();
    s.meta_comment.clear();
    s.meta_album.clear();
    s.meta_set = 0;
    s.meta_genre.clear();
    s.meta_year.clear();
    s.cover = 1;
    s.gapless = engine::GaplessInfo{};
    s.mp4_items.clear();
    s.fast_start = 1;
    s.settings = engine::Settings{}; // reset values, scaler flags back to bicubic
    s.run_start_time_us = 0;
    // A stop asked for during the last job would otherwise still be set when the next one starts.
    s.stop = 0;
    return 1;
}

int engine_set_output_overwrite(int overwrite) {
    state().settings.output_overwrite = overwrite ? 1 : 0;
    return 1;
}

int engine_set_keep_hdr(int keep) {
    state().settings.keep_hdr = keep ? 1 : 0;
    return 1;
}

int engine_set_surround_track(const char* encoder_name, const char* bits_per_second) {
    auto& st = state().settings;
    // An empty name turns the surround track off; the stored rate then has no encoder to go with
    // it.
    if (!encoder_name || !*encoder_name) {
        st.surround_codec.clear();
        return 1;
    }
    // Text without leading digits reads as 0 and is refused below, as is a missing rate. On
    // refusal the earlier surround setting stays.
    const long long rate = bits_per_second ? std::atoll(bits_per_second) : 0;
    if (!avcodec_find_encoder_by_name(encoder_name) || rate <= 0) {
        log_error(nullptr, "Unknown codec '%s'\n", encoder_name);
        return 0;
    }
    st.surround_codec = encoder_name;
    st.surround_bits_per_second = rate;
    return 1;
}

int engine_set_stopped_output_path(const char* path) {
    if (!path || !engine::path_fits(path)) return 0;
    state().settings.stopped_output_path = path;
    return 1;
}

int engine_set_output_format(const char* name) {
    // Only the short name is matched, since no file name or MIME type is given. FFmpeg owns the
    // returned description, so the settings keep just the pointer and nothing frees it.
    const AVOutputFormat* fmt = name ? av_guess_format(name, nullptr, nullptr) : nullptr;
    if (!fmt) {
        log_error(nullptr, "Unknown input or output format: %s\n", name ? name : "");
        return 0;
    }
    state().settings.output_format = fmt;
    return 1;
}

int engine_set_input_format(const char* name) {
    const AVInputFormat* fmt = name ? av_find_input_format(name) : nullptr;
    if (!fmt) {
        log_error(nullptr, "Unknown input or output format: %s\n", name ? name : "");
        return 0;
    }
    state().settings.input_format = fmt;
    return 1;
}

int engine_set_disabled_streams(int video_off, int audio_off, int subtitle_off) {
    auto& st = state().settings;
    st.video_disable = video_off;
    st.audio_disable = audio_off;
    st.subtitle_disable = subtitle_off;
    return 1;
}

int engine_set_bitrate(const char* option_name, const char* bits_per_second) {
    // The option is stored first and the check reads the value back from the default context, so
    // it judges the parsed number and not the text. A return of 0 is a warning: nothing here takes
    // the option back.
    engine_set_option(option_name, bits_per_second);
    // The first letter picks the context: "ab" looks at audio, any other name or null at video.
    const bool audio = option_name && option_name[0] == 'a';
    int64_t rate = 0;
    av_opt_get_int(state().codec_defaults[audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO], "b", 0, &rate);
    if (rate < 1000) {
        log_error(nullptr, "WARNING: The bitrate parameter is set too low. It takes bits/s as argument, not kbits/s\n");
        return 0;
    }
    return 1;
}

int engine_set_frame_rate(const char* text) {
    // Parsed into a local first, so a text that cannot be read leaves the current rate as it was.
    // Fractions such as "30000/1001" and names such as "ntsc" are read as well.
    AVRational rate;
    if (!text || av_parse_video_rate(&rate, text) < 0) {
        log_error(nullptr, "Incorrect frame rate\n");
        return 0;
    }
    state().settings.frame_rate = rate;
    return 1;
}

int engine_set_frame_size(const char* text) {
    int w = 0, h = 0;
    if (!text || av_parse_video_size(&w, &h, text) < 0) {
        log_error(nullptr, "Incorrect frame size\n");
        return 0;
    }
    // Formats with halved chroma need even sides, so 1281x720 is refused. Both checks come before
    // the assignment, and the old size survives a refusal.
    if ((w % 2) != 0 || (h % 2) != 0) {
        log_error(nullptr, "Frame size must be a multiple of 2\n");
        return 0;
    }
    state().settings.frame_width = w;
    state().settings.frame_height = h;
    return 1;
}

int engine_set_video_codec(const char* name) {
    auto& st = state().settings;
    st.video_codec = name ? name : "";
    // The flag is worked out anew on each call, so naming a real encoder after "copy" turns
    // copying off again. Null counts as an empty name. The audio and subtitle setters work the
    // same way.
    st.video_copy = st.video_codec == "copy";
    return 1;
}

int engine_set_audio_codec(const char* name) {
    auto& st = state().settings;
    st.audio_codec = name ? name : "";
    st.audio_copy = st.audio_codec == "copy";
    return 1;
}

int engine_set_subtitle_codec(const char* name) {
    auto& st = state().settings;
    st.subtitle_codec = name ? name : "";
    st.subtitle_copy = st.subtitle_codec == "copy";
    return 1;
}

int engine_set_audio_rate(const char* hz) {
    // Null or text without a number stores 0, not the reset value of 44100.
    state().settings.audio_rate = hz ? std::atoi(hz) : 0;
    return 1;
}

int engine_set_audio_channels(const char* count) {
    state().settings.audio_channels = count ? std::atoi(count) : 0;
    return 1;
}

int engine_set_video_sync(int method) {
    state().settings.video_sync = method;
    return 1;
}

int engine_set_audio_sync(int method) {
    state().settings.audio_sync = method;
    return 1;
}

int engine_set_volume(int volume_256) {
    state().settings.volume = volume_256;
    return 1;
}

int engine_set_keep_aspect(int keep) {
    // Kept outside Settings, so the job reset does not touch it.
    state().keep_aspect = keep;
    return 1;
}

// Each call replaces all four texts, and null clears its field. meta_set becomes 1 even when all
// are empty, which records that the caller has spoken. The limits count UTF-8 bytes, not
// characters.
int engine_set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                        const wchar_t* comment) {
    auto& s = state();
    s.meta_title = wide_to_utf8(title, 255);
    s.meta_author = wide_to_utf8(author, 255);
    s.meta_copyright = wide_to_utf8(copyright, 255);
    s.meta_comment = wide_to_utf8(comment, 255);
    s.meta_set = 1;
    return 1;
}

int engine_set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year) {
    auto& s = state();
    s.meta_album = wide_to_utf8(album, 255);
    s.meta_genre = wide_to_utf8(genre, 255);
    s.meta_year = wide_to_utf8(year, 31);
    s.meta_set = 1;
    return 1;
}

int engine_set_cover(int on) {
    state().cover = on ? 1 : 0;
    return 1;
}

int engine_set_fast_start(int on) {
    state().fast_start = on ? 1 : 0;
    return 1;
}

// Call this after engine_set_frame_size, which gives the size the crop is checked against and
// taken from. While the size is still 0x0 even a crop of zero is refused, as 0 >= 0 holds.
int engine_set_crop(int left, int top, int right, int bottom) {
    auto& st = state().settings;
    if (left < 0 || top < 0 || right < 0 || bottom < 0) {
        log_error(nullptr, "Incorrect crop size\n");
        return 0;
    }
    // OR-ing the four values leaves the lowest bit set if at least one of them is odd, so a single
    // test covers all sides.
    if ((left | top | right | bottom) & 1) {
        log_error(nullptr, "Top crop size must be a multiple of 2\n");
        return 0;
    }
    if (left >= st.frame_width || right >= st.frame_width || top >= st.frame_height ||
        bottom >= st.frame_height) {
        log_error(nullptr, "Vertical crop dimensions are outside the range of the original image.\n"
                           "Remember to crop first and scale second.\n");
        return 0;
    }
    st.crop_left = left;
    st.crop_top = top;
    st.crop_right = right;
    st.crop_bottom = bottom;
    // From here on the frame size means the picture after cropping: 720x576 with 72 off the top
    // and bottom becomes 720x432. A second call would start from the reduced size.
    st.frame_width -= left + right;
    st.frame_height -= top + bottom;
    return 1;
}

int engine_set_pad(int left, int top, int right, int bottom) {
    // Negative or odd padding is refused without a log message. Unlike a crop, padding leaves the
    // stored frame size unchanged.
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || ((left | top | right | bottom) & 1)) return 0;
    auto& st = state().settings;
    st.pad_left = left;
    st.pad_top = top;
    st.pad_right = right;
    st.pad_bottom = bottom;
    return 1;
}

int engine_set_pad_color(int r, int g, int b) {
    auto& c = state().settings.pad_color;
    // Converts RGB of 0 to 255 to Y, Cb and Cr in fixed point with 10 fraction bits. The luma
    // weights add up to 1024, so white gives 255 and black 0. Nothing is clamped, so the caller
    // must keep to that range.
    c[0] = (306 * r + 601 * g + 117 * b + 512) >> 10;
    // The chroma weights cancel out for greys, which gives 128. Rounding adds 511 instead of 512
    // to stay within a byte: pure red gives (130560 + 511) >> 10 = 127, plus 128 is 255, where 512
    // would have led to 256.
    c[1] = ((512 * b - 339 * g - 173 * r + 511) >> 10) + 128;
    c[2] = ((512 * r - 429 * g - 83 * b + 511) >> 10) + 128;
    return 1;
}

int engine_set_pixel_format(const char* name) {
    auto& st = state().settings;
    // A name FFmpeg does not know gives AV_PIX_FMT_NONE, the same as null, and the call still
    // returns 1.
    st.frame_pix_fmt = name ? av_get_pix_fmt(name) : AV_PIX_FMT_NONE;
    st.output_pix_fmt = st.frame_pix_fmt;
    return 1;
}

int engine_set_aspect(float display_aspect) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative values.
    if (!(display_aspect > 0)) return 0;
    state().settings.frame_aspect = display_aspect;
    return 1;
}

int engine_set_qscale(int qscale) {
    if (qscale <= 0 || qscale > 255) {
        log_error(nullptr, "qscale must be > 0.0 and <= 255\n");
        return 0;
    }
    state().settings.qscale = qscale;
    return 1;
}

int engine_set_qdiff(int qdiff) {
    if (qdiff < 0 || qdiff > 31) {
        log_error(nullptr, "qdiff must be >= 1 and <= 31\n");
        return 0;
    }
    state().settings.qdiff = qdiff;
    return 1;
}

int engine_set_same_quality(int on) {
    state().settings.same_quality = on;
    return 1;
}

int engine_set_video_tag(const char* tag) {
    state().settings.video_tag = parse_tag(tag);
    return 1;
}

int engine_set_audio_tag(const char* tag) {
    state().settings.audio_tag = parse_tag(tag);
    return 1;
}

int engine_set_audio_qscale(float qscale) {
    state().settings.audio_qscale = qscale;
    return 1;
}

int engine_set_audio_drift(float seconds) {
    state().settings.audio_drift = seconds;
    return 1;
}

int engine_set_dts_threshold(float seconds) {
    state().settings.dts_threshold = seconds;
    return 1;
}

int engine_set_copy_ts(int on) {
    state().settings.copy_ts = on;
    return 1;
}

int engine_set_shortest(int on) {
    state().settings.shortest = on;
    return 1;
}

int engine_set_rate_emulation(int on) {
    state().settings.rate_emulation = on;
    return 1;
}

int engine_set_frame_limits(int video, int data, int audio) {
    // The array is indexed by AVMediaType. Zero or a negative count leaves that type's current
    // limit, which is INT64_MAX after a reset.
    auto& limits = state().settings.max_frames;
    if (video > 0) limits[AVMEDIA_TYPE_VIDEO] = video;
    if (data > 0) limits[AVMEDIA_TYPE_DATA] = data;
    if (audio > 0) limits[AVMEDIA_TYPE_AUDIO] = audio;
    return 1;
}

int engine_set_size_limit(int64_t bytes) {
    state().settings.size_limit = bytes;
    return 1;
}

int engine_set_pass(int pass) {
    // The reset value 0, meaning no pass chosen, cannot be set from here; only the job reset
    // brings it back.
    if (pass != 1 && pass != 2) {
        log_error(nullptr, "pass number can be only 1 or 2\n");
        return 0;
    }
    state().settings.pass = pass;
    return 1;
}

int engine_set_global_header(int bits) {
    state().settings.global_header = bits;
    return 1;
}

int engine_set_threads(int count) {
    state().threads = count;
    return 1;
}

int engine_set_mux_preload(float seconds) {
    state().settings.mux_preload = seconds;
    return 1;
}

int engine_set_record_timestamp(const char* date) {
    int64_t us = 0;
    // The last argument 0 makes FFmpeg read a date and not a duration. It answers in microseconds,
    // stored here as whole seconds. Unreadable text leaves the earlier timestamp and still returns
    // 1.
    if (date && av_parse_time(&us, date, 0) >= 0) state().settings.record_timestamp = us / 1000000;
    return 1;
}

int engine_set_input_offset(const char* time_text) {
    // Null or empty text sets the offset back to 0; "1.500" stores 1500000.
    int64_t us = 0;
    engine::parse_time_us(time_text, &us);
    state().settings.input_offset_us = us;
    return 1;
}

int engine_set_audio_language(const char* code) {
    state().settings.audio_language = code ? code : "";
    return 1;
}

int engine_set_subtitle_language(const char* code) {
    state().settings.subtitle_language = code ? code : "";
    return 1;
}

int engine_set_video_channel(const char* number) {
    auto& st = state().settings;
    st.video_channel_text = number ? number : "";
    // Kept as text and as a number. Base 0 also accepts hexadecimal and octal, and text that is no
    // number gives 0.
    st.video_channel = number ? static_cast<int>(std::strtol(number, nullptr, 0)) : 0;
    return 1;
}

int engine_set_video_standard(const char* standard) {
    state().settings.video_standard = standard ? standard : "";
    return 1;
}

void engine_set_cpu_usage(int percent) {
    // Below 10 % the throttle would sleep for ever; the dialog's range starts at 10.
    if (percent < 10) percent = 10;
    if (percent > 100) percent = 100;
    // After the limits above the fraction lies between 0.1 and 1.0. It is atomic, so it can be
    // changed from another thread while a run reads it.
    state().cpu_fraction = static_cast<float>(percent) / 100.0f;
}

// Only raises or lowers an atomic flag, without waiting for a run to end.
void engine_request_stop(int flag) { state().stop = flag; }

// The pointer itself is stored and survives the job reset. The caller keeps ownership and must set
// another target or null before freeing the image.
void engine_set_preview_target(PreviewImage* target) { state().preview_target = target; }

// Reads and clears in one atomic step, so a flag raised by another thread between a separate read
// and clear cannot be lost. Further calls return 0 until it is raised again.
int engine_take_preview_flag() { return state().preview_ready.exchange(0); }

// Points into the engine's own buffer, whose text changes as it is rewritten. The caller must not
// free it and should copy what it wants to keep.
const char* engine_progress_text() { return state().progress; }
