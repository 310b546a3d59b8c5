// GStreamer behind the "directshow" input format: one pipeline per stream, read by
// frame and sample numbers. See gst_decoder.h for the shape of the interface.
#include "gst_decoder.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only. GLib never frees the first block of its quark table when the
// table grows (lock-free readers may still hold it), and GStreamer makes it grow. GLib
// has no symbols and no frame pointers here, so LeakSanitizer can name nothing but the
// library for that block.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}
#endif

namespace engine {
namespace {

// A sound-only source still needs a frame duration: it sets how many samples one
// packet carries.
constexpr int kSoundOnlyFpsNum = 25;
constexpr int kSoundOnlyFpsDen = 1;
// Used when the decoder reports a variable rate and no upper bound either.
constexpr int kFallbackFpsNum = 25;
constexpr int kFallbackFpsDen = 1;
// Forward jumps up to this long are decoded through; longer ones seek.
constexpr GstClockTime kReadThroughLimit = 2 * GST_SECOND;
// How often a waiting read looks at the bus for a decoding error.
constexpr GstClockTime kPullPollInterval = 100 * GST_MSECOND;
// A source that neither errs nor becomes ready within this time is given up.
constexpr GstClockTime kPrerollLimit = 60 * GST_SECOND;
// Decoded buffers an appsink holds before the decoding thread waits for the reader.
constexpr guint kVideoQueueBuffers = 4;
constexpr guint kAudioQueueBuffers = 32;
// decodebin's GstAutoplugSelectResult lives in the playback plugin, not in a public
// header; the values are part of the "autoplug-select" signal's contract.
constexpr gint kAutoplugTry = 0;
constexpr gint kAutoplugExpose = 1;

constexpr uint32_t fourcc(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d)) << 24;
}

struct ObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
struct SampleUnref {
    void operator()(GstSample* sample) const { gst_sample_unref(sample); }
};
struct MessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
struct CapsUnref {
    void operator()(GstCaps* caps) const { gst_caps_unref(caps); }
};
struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ElementPtr = std::unique_ptr<GstElement, ObjectUnref>;
using BusPtr = std::unique_ptr<GstBus, ObjectUnref>;
using PadPtr = std::unique_ptr<GstPad, ObjectUnref>;
using SamplePtr = std::unique_ptr<GstSample, SampleUnref>;
using MessagePtr = std::unique_ptr<GstMessage, MessageUnref>;
using CapsPtr = std::unique_ptr<GstCaps, CapsUnref>;
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

std::string format_text(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format_text(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    char* text = g_strdup_vprintf(fmt, args);
    va_end(args);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

// gst_init once per process, on first use; later calls see the first outcome.
bool framework_ready(std::string* error) {
    static std::once_flag once;
    static std::string init_error;
    std::call_once(once, [] {
        GError* raw = nullptr;
        if (!gst_init_check(nullptr, nullptr, &raw)) {
            ErrorPtr failure(raw);
            init_error = failure ? failure->message : "GStreamer could not be initialised";
            return;
        }
        // The FFmpeg-based plugin points FFmpeg's log callback at GStreamer's log when it
        // is first loaded. Loading it here, once, lets the caller take the callback back
        // right away instead of losing it in the middle of some later decoding.
        if (GstPlugin* plugin = gst_plugin_load_by_name("libav")) gst_object_unref(plugin);
    });
    if (init_error.empty()) return true;
    *error = init_error;
    return false;
}

// Finds the file a source path names. A bare name (no folder at all) is looked for in
// the current folder and then along PATH, so a script may name a file without a folder.
bool locate_source(const std::string& path, std::string* full_path, std::string* error) {
    namespace fs = std::filesystem;
    std::string located = path;
    if (path.find_first_of("/\\") == std::string::npos) {
        std::vector<std::string> folders{"."};
        if (const char* search = std::getenv("PATH")) {
            const std::string list = search;
            size_t begin = 0;
            for (;;) {
                const size_t end = list.find(':', begin);
                const std::string folder = list.substr(begin, end == std::string::npos ? end : end - begin);
                folders.push_back(folder.empty() ? "." : folder);
                if (end == std::string::npos) break;
                begin = end + 1;
            }
        }
        located.clear();
        for (const std::string& folder : folders) {
            std::error_code ec;
            const fs::path candidate = fs::path(folder) / path;
            if (fs::is_regular_file(candidate, ec)) {
                located = candidate.string();
                break;
            }
        }
        if (located.empty()) {
            *error = format_text("Import: unable to locate \"%s\" (try specifying a path)", path.c_str());
            return false;
        }
    }
    std::error_code ec;
    const fs::path resolved = fs::canonical(located, ec);
    if (ec || !fs::is_regular_file(resolved, ec)) {
        *error = format_text("Import: unable to open \"%s\" (path invalid?)", path.c_str());
        return false;
    }
    *full_path = resolved.string();
    return true;
}

bool has_prefix(const char* text, const char* prefix) {
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The time of a decoded buffer in the stream's own clock (0 = start of the source).
bool stream_time_of(GstSample* sample, GstClockTime* time) {
    const GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) return false;
    GstClockTime t = GST_BUFFER_PTS(buffer);
    if (const GstSegment* segment = gst_sample_get_segment(sample)) {
        const GstClockTime st = gst_segment_to_stream_time(segment, GST_FORMAT_TIME, t);
        if (GST_CLOCK_TIME_IS_VALID(st)) t = st;
    }
    *time = t;
    return true;
}

// One source decoded to one stream type: file -> decodebin -> converters -> appsink.
// Streams of the other types are exposed undecoded and end in a fakesink.
class StreamPipeline {
public:
    StreamPipeline(DecodedStreamType type, bool allow_float_audio) : type_(type), allow_float_(allow_float_audio) {}
    ~StreamPipeline() {
        if (pipeline_) gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    }
    StreamPipeline(const StreamPipeline&) = delete;
    StreamPipeline& operator=(const StreamPipeline&) = delete;

    // Builds the pipeline and waits until it can deliver. False when the framework
    // refused the source (error()); found() tells whether it has a decodable stream
    // of this pipeline's type.
    bool start(const std::string& path) {
        pipeline_.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
        GstElement* source = gst_element_factory_make("filesrc", nullptr);
        GstElement* decoder = gst_element_factory_make("decodebin", nullptr);
        if (!source || !decoder) {
            if (source) gst_object_unref(gst_object_ref_sink(source));
            if (decoder) gst_object_unref(gst_object_ref_sink(decoder));
            error_ = "GStreamer's filesrc or decodebin element is missing";
            return false;
        }
        g_object_set(source, "location", path.c_str(), nullptr);
        gst_bin_add_many(GST_BIN(pipeline_.get()), source, decoder, nullptr);
        gst_element_link(source, decoder);
        g_signal_connect(decoder, "pad-added", G_CALLBACK(&StreamPipeline::on_pad_added), this);
        g_signal_connect(decoder, "autoplug-select", G_CALLBACK(&StreamPipeline::on_autoplug_select), this);
        bus_.reset(gst_element_get_bus(pipeline_.get()));
        // Nobody watches the bus while the source plays; keep only what is read from it.
        gst_bus_set_sync_handler(bus_.get(), &StreamPipeline::filter_message, nullptr, nullptr);

        const GstStateChangeReturn change = gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
        if (change == GST_STATE_CHANGE_FAILURE) {
            take_error(0);
            if (error_.empty()) error_ = "the source could not be opened";
            return false;
        }
        // Ready once every sink holds its first buffer (ASYNC_DONE); the missing-plugin
        // notes that come on the way explain a stream nobody can decode.
        bool ready = change != GST_STATE_CHANGE_ASYNC;
        for (;;) {
            MessagePtr message(gst_bus_timed_pop_filtered(
                bus_.get(), ready ? 0 : kPrerollLimit,
                static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ELEMENT)));
            if (!message) {
                if (ready) break;
                error_ = "the source did not become ready";
                return false;
            }
            switch (GST_MESSAGE_TYPE(message.get())) {
                case GST_MESSAGE_ERROR:
                    error_ = error_text(message.get());
                    // The framework's own text only says a plug-in is missing; the
                    // notes posted around it name the decoder the user has to install.
                    while (MessagePtr note{gst_bus_pop_filtered(bus_.get(), GST_MESSAGE_ELEMENT)})
                        note_missing_plugin(note.get());
                    if (!missing_.empty()) error_ = "Missing decoder: " + missing_;
                    return false;
                case GST_MESSAGE_ELEMENT:
                    note_missing_plugin(message.get());
                    break;
                default:
                    ready = true;
                    break;
            }
        }
        if (!found()) {
            gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
            return true;
        }
        if (!read_negotiated_format()) return false;
        gint64 duration = -1;
        if (gst_element_query_duration(pipeline_.get(), GST_FORMAT_TIME, &duration) && duration > 0)
            duration_ = static_cast<GstClockTime>(duration);
        if (gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            take_error(0);
            if (error_.empty()) error_ = "the source could not be played";
            return false;
        }
        return true;
    }

    bool found() const {
        std::lock_guard lock(mutex_);
        return sink_ != nullptr;
    }
    const std::string& error() const { return error_; }
    const std::string& missing_plugins() const { return missing_; }
    GstClockTime duration() const { return duration_; }
    const GstVideoInfo& video_info() const { return video_; }
    const GstAudioInfo& audio_info() const { return audio_; }

    // The next decoded buffer; null at the end of the stream or when decoding failed
    // (error() then holds the framework's text).
    SamplePtr pull() {
        if (!error_.empty()) return {};  // a failed pipeline delivers nothing more
        GstAppSink* sink = GST_APP_SINK(sink_);
        for (;;) {
            if (GstSample* sample = gst_app_sink_try_pull_sample(sink, kPullPollInterval)) return SamplePtr(sample);
            if (gst_app_sink_is_eos(sink)) return {};
            if (take_error(0)) return {};
        }
    }

    // Moves to a time in the source; the next buffer starts there. False when the
    // source cannot seek.
    bool seek(GstClockTime time) {
        return gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME,
                                       static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                       static_cast<gint64>(time));
    }

    // Plays the source again from its beginning, for sources that cannot seek.
    bool restart() {
        if (gst_element_set_state(pipeline_.get(), GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) return false;
        return gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    }

private:
    static GstBusSyncReply filter_message(GstBus*, GstMessage* message, gpointer) {
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ERROR:
            case GST_MESSAGE_ASYNC_DONE:
                return GST_BUS_PASS;
            case GST_MESSAGE_ELEMENT: {
                const GstStructure* s = gst_message_get_structure(message);
                return s && gst_structure_has_name(s, "missing-plugin") ? GST_BUS_PASS : GST_BUS_DROP;
            }
            default:
                return GST_BUS_DROP;
        }
    }

    static std::string error_text(GstMessage* message) {
        GError* raw = nullptr;
        gst_message_parse_error(message, &raw, nullptr);
        ErrorPtr failure(raw);
        return failure && failure->message ? failure->message : "decoding failed";
    }

    // Takes a pending error off the bus; true when there was one.
    bool take_error(GstClockTime wait) {
        MessagePtr message(gst_bus_timed_pop_filtered(bus_.get(), wait, GST_MESSAGE_ERROR));
        if (!message) return false;
        error_ = error_text(message.get());
        return true;
    }

    void note_missing_plugin(GstMessage* message) {
        const GstStructure* s = gst_message_get_structure(message);
        const char* name = s ? gst_structure_get_string(s, "name") : nullptr;
        const char* detail = s ? gst_structure_get_string(s, "detail") : nullptr;
        const char* what = name ? name : detail;
        if (!what || missing_.find(what) != std::string::npos) return;
        if (!missing_.empty()) missing_ += ", ";
        missing_ += what;
    }

    bool is_own_media(const char* caps_name) const {
        return type_ == DecodedStreamType::Video ? has_prefix(caps_name, "video/") || has_prefix(caps_name, "image/")
                                                 : has_prefix(caps_name, "audio/");
    }

    // Decoders of the other stream types are not plugged at all: their streams are
    // exposed as they come and dropped.
    static gint on_autoplug_select(GstElement*, GstPad*, GstCaps* caps, GstElementFactory* factory, gpointer self) {
        const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
        if (!klass || !std::strstr(klass, "Decoder") || gst_caps_get_size(caps) == 0) return kAutoplugTry;
        const char* name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
        return static_cast<StreamPipeline*>(self)->is_own_media(name) ? kAutoplugTry : kAutoplugExpose;
    }

    static void on_pad_added(GstElement*, GstPad* pad, gpointer self) {
        static_cast<StreamPipeline*>(self)->attach(pad);
    }

    void attach(GstPad* pad) {
        CapsPtr caps(gst_pad_get_current_caps(pad));
        if (!caps) caps.reset(gst_pad_query_caps(pad, nullptr));
        const GstStructure* s =
            caps && gst_caps_get_size(caps.get()) > 0 ? gst_caps_get_structure(caps.get(), 0) : nullptr;
        const char* name = s ? gst_structure_get_name(s) : "";
        const GstCapsFeatures* features = s ? gst_caps_get_features(caps.get(), 0) : nullptr;
        const bool system_memory =
            !features || gst_caps_features_is_equal(features, GST_CAPS_FEATURES_MEMORY_SYSTEM_MEMORY);
        const char* raw = type_ == DecodedStreamType::Video ? "video/x-raw" : "audio/x-raw";

        std::lock_guard lock(mutex_);
        GstElement* head = nullptr;
        if (!sink_ && s && system_memory && std::strcmp(name, raw) == 0)
            head = type_ == DecodedStreamType::Video ? build_video_branch(s) : build_audio_branch(caps.get());
        if (!head) head = build_discard_branch();
        if (!head) return;
        PadPtr sink_pad(gst_element_get_static_pad(head, "sink"));
        gst_pad_link(pad, sink_pad.get());
    }

    // Adds elements to the pipeline, links them in order and starts them; returns the
    // first one, or null (nothing added) when an element is missing.
    GstElement* add_chain(std::initializer_list<GstElement*> elements) {
        const bool complete = std::all_of(elements.begin(), elements.end(), [](GstElement* e) { return e != nullptr; });
        if (!complete) {
            for (GstElement* e : elements)
                if (e) gst_object_unref(gst_object_ref_sink(e));
            return nullptr;
        }
        GstElement* previous = nullptr;
        for (GstElement* e : elements) {
            gst_bin_add(GST_BIN(pipeline_.get()), e);
            if (previous) gst_element_link(previous, e);
            previous = e;
        }
        for (auto it = std::rbegin(elements); it != std::rend(elements); ++it) gst_element_sync_state_with_parent(*it);
        return *elements.begin();
    }

    GstElement* build_discard_branch() {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        if (sink) g_object_set(sink, "sync", FALSE, "async", FALSE, "enable-last-sample", FALSE, nullptr);
        return add_chain({sink});
    }

    GstElement* make_appsink(GstCaps* caps, guint max_buffers) {
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        if (!sink) return nullptr;
        g_object_set(sink, "sync", FALSE, "enable-last-sample", FALSE, nullptr);
        gst_app_sink_set_caps(GST_APP_SINK(sink), caps);
        gst_app_sink_set_max_buffers(GST_APP_SINK(sink), max_buffers);
        gst_app_sink_set_drop(GST_APP_SINK(sink), FALSE);
        return sink;
    }

    // videorate holds the frame rate the decoder announces (a variable rate, 0/1, takes
    // the announced maximum, or a common rate when there is none), and the picture
    // keeps its first size should the stream change it later.
    GstElement* build_video_branch(const GstStructure* s) {
        gint num = 0, den = 1;
        if (!gst_structure_get_fraction(s, "framerate", &num, &den) || num <= 0 || den <= 0) {
            if (!gst_structure_get_fraction(s, "max-framerate", &num, &den) || num <= 0 || den <= 0) {
                num = kFallbackFpsNum;
                den = kFallbackFpsDen;
            }
        }
        CapsPtr caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "framerate", GST_TYPE_FRACTION,
                                         num, den, nullptr));
        gint width = 0, height = 0;
        if (gst_structure_get_int(s, "width", &width) && gst_structure_get_int(s, "height", &height) && width > 0 &&
            height > 0)
            gst_caps_set_simple(caps.get(), "width", G_TYPE_INT, width, "height", G_TYPE_INT, height, nullptr);
        GstElement* rate = gst_element_factory_make("videorate", nullptr);
        GstElement* scale = gst_element_factory_make("videoscale", nullptr);
        GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
        if (filter) g_object_set(filter, "caps", caps.get(), nullptr);
        GstElement* sink = make_appsink(caps.get(), kVideoQueueBuffers);
        GstElement* head = add_chain({rate, scale, convert, filter, sink});
        if (head) sink_ = sink;
        return head;
    }

    // Integer sound keeps its sample width; float becomes 16-bit unless float is allowed.
    GstElement* build_audio_branch(GstCaps* input) {
        const char* format = "S16LE";
        GstAudioInfo info;
        if (gst_audio_info_from_caps(&info, input)) {
            if (GST_AUDIO_INFO_IS_FLOAT(&info)) {
                if (allow_float_) format = "F32LE";
            } else {
                switch (GST_AUDIO_INFO_WIDTH(&info)) {
                    case 8:
                        format = "U8";
                        break;
                    case 24:
                        format = "S24LE";
                        break;
                    case 32:
                        format = "S32LE";
                        break;
                    default:
                        break;
                }
            }
        }
        CapsPtr caps(gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, format, "layout", G_TYPE_STRING,
                                         "interleaved", nullptr));
        GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
        GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
        if (filter) g_object_set(filter, "caps", caps.get(), nullptr);
        GstElement* sink = make_appsink(caps.get(), kAudioQueueBuffers);
        GstElement* head = add_chain({convert, filter, sink});
        if (head) sink_ = sink;
        return head;
    }

    bool read_negotiated_format() {
        PadPtr pad(gst_element_get_static_pad(sink_, "sink"));
        CapsPtr caps(pad ? gst_pad_get_current_caps(pad.get()) : nullptr);
        const bool ok = caps && (type_ == DecodedStreamType::Video ? gst_video_info_from_caps(&video_, caps.get())
                                                                   : gst_audio_info_from_caps(&audio_, caps.get()));
        if (!ok) error_ = "the decoded format could not be read";
        return ok;
    }

    const DecodedStreamType type_;
    const bool allow_float_;
    ElementPtr pipeline_;
    BusPtr bus_;
    mutable std::mutex mutex_;    // pads are added on the framework's threads
    GstElement* sink_ = nullptr;  // owned by the pipeline
    GstVideoInfo video_{};
    GstAudioInfo audio_{};
    GstClockTime duration_ = GST_CLOCK_TIME_NONE;
    std::string error_;
    std::string missing_;
};

int64_t round_scale(GstClockTime value, uint64_t num, uint64_t den) {
    return static_cast<int64_t>(gst_util_uint64_scale_round(value, num, den));
}

// Common to both readers: the pipeline, the stream's length and the last failure.
class StreamReader {
public:
    virtual ~StreamReader() = default;
    virtual void describe(DecodedStreamHeader* header) const = 0;
    virtual long read(int64_t start, int64_t count, uint8_t* buffer, size_t size, size_t* bytes, int64_t* samples) = 0;
    const std::string& error() const { return pipeline_->error(); }

protected:
    explicit StreamReader(std::unique_ptr<StreamPipeline> pipeline) : pipeline_(std::move(pipeline)) {}
    std::unique_ptr<StreamPipeline> pipeline_;
};

// Pictures by frame number at the constant rate videorate holds.
class VideoReader final : public StreamReader {
public:
    explicit VideoReader(std::unique_ptr<StreamPipeline> pipeline) : StreamReader(std::move(pipeline)) {
        const GstVideoInfo& info = pipeline_->video_info();
        fps_num_ = GST_VIDEO_INFO_FPS_N(&info);
        fps_den_ = GST_VIDEO_INFO_FPS_D(&info);
        for (guint p = 0; p < GST_VIDEO_INFO_N_PLANES(&info); ++p)
            picture_bytes_ += static_cast<size_t>(GST_VIDEO_INFO_COMP_WIDTH(&info, p)) *
                              GST_VIDEO_INFO_COMP_PSTRIDE(&info, p) * GST_VIDEO_INFO_COMP_HEIGHT(&info, p);
        if (GST_CLOCK_TIME_IS_VALID(pipeline_->duration()))
            length_ = round_scale(pipeline_->duration(), fps_num_, static_cast<uint64_t>(fps_den_) * GST_SECOND);
    }

    void describe(DecodedStreamHeader* h) const override {
        const GstVideoInfo& info = pipeline_->video_info();
        h->type = DecodedStreamType::Video;
        h->scale = static_cast<uint32_t>(fps_den_);
        h->rate = static_cast<uint32_t>(fps_num_);
        h->length = length_;
        h->sample_size = static_cast<uint32_t>(picture_bytes_);
        h->suggested_buffer_size = h->sample_size;
        h->frame_width = GST_VIDEO_INFO_WIDTH(&info);
        h->frame_height = GST_VIDEO_INFO_HEIGHT(&info);
        h->name = "video";
    }

    void picture_format(DecodedPictureFormat* f) const {
        const GstVideoInfo& info = pipeline_->video_info();
        f->width = GST_VIDEO_INFO_WIDTH(&info);
        f->height = GST_VIDEO_INFO_HEIGHT(&info);
        f->bit_count = 12;
        f->compression = fourcc('I', '4', '2', '0');
        f->aspect_num = std::max(1, GST_VIDEO_INFO_PAR_N(&info));
        f->aspect_den = std::max(1, GST_VIDEO_INFO_PAR_D(&info));
    }

    long read(int64_t frame, int64_t, uint8_t* buffer, size_t size, size_t* bytes, int64_t* samples) override {
        *bytes = 0;
        *samples = 0;
        if (frame < 0 || (length_ >= 0 && frame >= length_)) return kHandlerOk;
        if (size < picture_bytes_) return kHandlerBufferTooSmall;
        if (!position(frame)) return kHandlerReadFailed;
        GstSample* picture = nullptr;
        if (current_) {
            // A stream of unknown length ends with its last decoded picture.
            if (length_ < 0 && ended_ && frame > current_index_) return kHandlerOk;
            picture = current_.get();
        } else if (ahead_) {
            picture = ahead_.get();  // the stream starts after this frame: hold its first picture
        } else {
            // Nothing decoded here: the decoder ended before the length the source
            // announced, and this read came right after a seek past that end.
            if (length_ < 0) return kHandlerOk;
            if (!hold_last_picture(frame)) return kHandlerReadFailed;
            picture = current_.get();
        }
        if (!copy_picture(picture, buffer)) return kHandlerReadFailed;
        *bytes = picture_bytes_;
        *samples = 1;
        return kHandlerOk;
    }

private:
    GstClockTime time_of(int64_t frame) const {
        return gst_util_uint64_scale(static_cast<uint64_t>(frame), static_cast<uint64_t>(fps_den_) * GST_SECOND,
                                     static_cast<uint64_t>(fps_num_));
    }

    int64_t index_of(GstSample* sample) const {
        GstClockTime t = 0;
        if (!stream_time_of(sample, &t)) return next_index_;
        return round_scale(t, fps_num_, static_cast<uint64_t>(fps_den_) * GST_SECOND);
    }

    void reset_to(int64_t frame) {
        current_.reset();
        ahead_.reset();
        current_index_ = -1;
        base_index_ = frame;
        next_index_ = frame;
        ended_ = false;
    }

    bool jump_to(int64_t frame) {
        if (pipeline_->seek(time_of(frame))) {
            reset_to(frame);
            return true;
        }
        if (!pipeline_->restart()) return false;
        reset_to(0);
        return true;
    }

    // Makes current_ the last picture at or before frame (or, right after a seek, ahead_
    // the first one after it). False when decoding failed.
    bool position(int64_t frame) {
        if (ended_ && current_ && frame >= current_index_) return true;  // repeats the last picture
        const int64_t here = current_ ? current_index_ : base_index_;
        const bool behind = frame < here;
        const bool far = frame > here && time_of(frame) - time_of(here) > kReadThroughLimit;
        if ((behind || far) && !jump_to(frame)) return false;
        while (!ended_) {
            if (!ahead_) {
                ahead_ = pipeline_->pull();
                if (!ahead_) {
                    if (!pipeline_->error().empty()) return false;
                    ended_ = true;
                    break;
                }
                ahead_index_ = index_of(ahead_.get());
                next_index_ = ahead_index_ + 1;
            }
            if (ahead_index_ > frame) break;
            current_ = std::move(ahead_);
            current_index_ = ahead_index_;
        }
        return true;
    }

    // Steps back a second (then to the start) and keeps the last picture decoded.
    bool hold_last_picture(int64_t frame) {
        const int64_t second = std::max(1, fps_num_ / std::max(1, fps_den_));
        for (const int64_t back : {std::max<int64_t>(0, frame - second), int64_t{0}}) {
            if (!jump_to(back)) return false;
            while (SamplePtr sample = pipeline_->pull()) {
                current_index_ = index_of(sample.get());
                current_ = std::move(sample);
            }
            ended_ = true;
            if (!pipeline_->error().empty()) return false;
            if (current_) return true;
        }
        return false;
    }

    // Packs the planes of one picture without row padding, the layout of an
    // uncompressed frame in a file.
    bool copy_picture(GstSample* sample, uint8_t* out) const {
        const GstVideoInfo& own = pipeline_->video_info();
        GstVideoInfo info;
        if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) info = own;
        // The caps filter holds the size; a picture of another one is not read past its end.
        if (GST_VIDEO_INFO_WIDTH(&info) != GST_VIDEO_INFO_WIDTH(&own) ||
            GST_VIDEO_INFO_HEIGHT(&info) != GST_VIDEO_INFO_HEIGHT(&own))
            return false;
        GstVideoFrame frame;
        if (!gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) return false;
        for (guint p = 0; p < GST_VIDEO_FRAME_N_PLANES(&frame); ++p) {
            const size_t row =
                static_cast<size_t>(GST_VIDEO_INFO_COMP_WIDTH(&own, p)) * GST_VIDEO_INFO_COMP_PSTRIDE(&own, p);
            const int rows = GST_VIDEO_INFO_COMP_HEIGHT(&own, p);
            const auto* in = static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, p));
            const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, p);
            for (int y = 0; y < rows; ++y, out += row) std::memcpy(out, in + static_cast<ptrdiff_t>(y) * stride, row);
        }
        gst_video_frame_unmap(&frame);
        return true;
    }

    int fps_num_ = kFallbackFpsNum;
    int fps_den_ = kFallbackFpsDen;
    size_t picture_bytes_ = 0;
    int64_t length_ = -1;
    SamplePtr current_;
    int64_t current_index_ = -1;
    SamplePtr ahead_;
    int64_t ahead_index_ = -1;
    int64_t base_index_ = 0;  // where the pipeline's stream begins (0, or the last seek's frame)
    int64_t next_index_ = 0;
    bool ended_ = false;
};

// Sound by sample number. Gaps in the decoded sound become silence and overlaps are
// dropped, so sample numbers stay tied to the source's clock.
class AudioReader final : public StreamReader {
public:
    explicit AudioReader(std::unique_ptr<StreamPipeline> pipeline) : StreamReader(std::move(pipeline)) {
        const GstAudioInfo& info = pipeline_->audio_info();
        rate_ = GST_AUDIO_INFO_RATE(&info);
        frame_bytes_ = GST_AUDIO_INFO_BPF(&info);
        silence_ = GST_AUDIO_INFO_FORMAT(&info) == GST_AUDIO_FORMAT_U8 ? 0x80 : 0;
        if (GST_CLOCK_TIME_IS_VALID(pipeline_->duration()))
            length_ = round_scale(pipeline_->duration(), static_cast<uint64_t>(rate_), GST_SECOND);
    }

    int64_t length() const { return length_; }

    void describe(DecodedStreamHeader* h) const override {
        h->type = DecodedStreamType::Audio;
        h->scale = static_cast<uint32_t>(frame_bytes_);
        h->rate = static_cast<uint32_t>(rate_ * frame_bytes_);
        h->length = length_;
        h->sample_size = static_cast<uint32_t>(frame_bytes_);
        h->suggested_buffer_size = static_cast<uint32_t>(rate_ * frame_bytes_);
        h->name = "audio";
    }

    void sound_format(DecodedSoundFormat* f) const {
        const GstAudioInfo& info = pipeline_->audio_info();
        f->format_tag = GST_AUDIO_INFO_IS_FLOAT(&info) ? 3 : 1;
        f->channels = GST_AUDIO_INFO_CHANNELS(&info);
        f->sample_rate = rate_;
        f->block_align = frame_bytes_;
        f->avg_bytes_per_second = rate_ * frame_bytes_;
        f->bits_per_sample = GST_AUDIO_INFO_WIDTH(&info);
    }

    long read(int64_t start, int64_t count, uint8_t* buffer, size_t size, size_t* bytes, int64_t* samples) override {
        *bytes = 0;
        *samples = 0;
        if (start < 0 || count <= 0 || (length_ >= 0 && start >= length_)) return kHandlerOk;
        if (length_ >= 0) count = std::min(count, length_ - start);
        if (size < static_cast<size_t>(count) * frame_bytes_) return kHandlerBufferTooSmall;
        if (start != cursor_ && !(ended_ && start > cursor_)) {
            const bool far = start < cursor_ || static_cast<GstClockTime>(gst_util_uint64_scale(
                                                    start - cursor_, GST_SECOND, rate_)) > kReadThroughLimit;
            if (far && !jump_to(start)) return kHandlerReadFailed;
        }
        int64_t done = 0;
        while (done < count) {
            if (!pending_) {
                if (ended_ || !take_buffer()) {
                    if (!pipeline_->error().empty()) return kHandlerReadFailed;
                    break;
                }
            }
            const int64_t at = start + done;
            const int64_t pending_end = pending_first_ + pending_count_;
            if (pending_end <= at) {
                release_buffer();
                continue;
            }
            const int64_t n = std::min(count - done, pending_first_ > at ? pending_first_ - at : pending_end - at);
            uint8_t* out = buffer + done * frame_bytes_;
            if (pending_first_ > at)
                std::memset(out, silence_, static_cast<size_t>(n) * frame_bytes_);
            else
                std::memcpy(out, pending_map_.data + (at - pending_first_) * frame_bytes_,
                            static_cast<size_t>(n) * frame_bytes_);
            done += n;
        }
        // Within the announced length the end of the decoded sound is silence.
        if (done < count && length_ >= 0) {
            std::memset(buffer + done * frame_bytes_, silence_, static_cast<size_t>(count - done) * frame_bytes_);
            done = count;
        }
        cursor_ = start + done;
        *bytes = static_cast<size_t>(done) * frame_bytes_;
        *samples = done;
        return kHandlerOk;
    }

    ~AudioReader() override { release_buffer(); }

private:
    bool take_buffer() {
        SamplePtr sample = pipeline_->pull();
        if (!sample) {
            ended_ = true;
            return false;
        }
        GstBuffer* buffer = gst_sample_get_buffer(sample.get());
        if (!buffer || !gst_buffer_map(buffer, &pending_map_, GST_MAP_READ)) {
            ended_ = true;
            return false;
        }
        pending_count_ = static_cast<int64_t>(pending_map_.size) / frame_bytes_;
        GstClockTime t = 0;
        int64_t first = expected_next_ >= 0 ? expected_next_ : cursor_;
        if (stream_time_of(sample.get(), &t)) {
            const int64_t stamped = round_scale(t, static_cast<uint64_t>(rate_), GST_SECOND);
            // Rounding of the time stamps is no gap.
            if (expected_next_ < 0 || std::llabs(stamped - expected_next_) > std::max(1, rate_ / 1000)) first = stamped;
        }
        pending_first_ = first;
        expected_next_ = first + pending_count_;
        pending_buffer_ = buffer;
        pending_ = std::move(sample);
        return true;
    }

    void release_buffer() {
        if (!pending_) return;
        gst_buffer_unmap(pending_buffer_, &pending_map_);
        pending_.reset();
        pending_buffer_ = nullptr;
    }

    bool jump_to(int64_t sample) {
        release_buffer();
        ended_ = false;
        expected_next_ = -1;
        if (pipeline_->seek(
                gst_util_uint64_scale(static_cast<uint64_t>(sample), GST_SECOND, static_cast<uint64_t>(rate_)))) {
            cursor_ = sample;
            return true;
        }
        if (!pipeline_->restart()) return false;
        cursor_ = 0;
        return true;
    }

    int rate_ = 0;
    int frame_bytes_ = 1;
    int silence_ = 0;
    int64_t length_ = -1;
    int64_t cursor_ = 0;          // the sample the next sequential read starts at
    int64_t expected_next_ = -1;  // first sample of the buffer that follows the pending one
    SamplePtr pending_;
    GstBuffer* pending_buffer_ = nullptr;
    GstMapInfo pending_map_{};
    int64_t pending_first_ = 0;
    int64_t pending_count_ = 0;
    bool ended_ = false;
};

}  // namespace

class GstFileHandler::Impl {
public:
    std::string path;
    bool allow_float = false;
    bool opened = false;
    std::once_flag described;
    long describe_result = kHandlerOk;
    std::string error;
    std::unique_ptr<VideoReader> video;
    std::unique_ptr<AudioReader> audio;
    std::vector<StreamReader*> streams;  // video first

    long describe() {
        std::call_once(described, [this] { describe_result = build(); });
        return describe_result;
    }

    StreamReader* stream(int number) const {
        return number >= 0 && number < static_cast<int>(streams.size()) ? streams[static_cast<size_t>(number)]
                                                                        : nullptr;
    }

private:
    long build() {
        if (!opened) return kHandlerNoPath;
        if (!framework_ready(&error)) return kHandlerNoFramework;
        std::string full_path;
        if (!locate_source(path, &full_path, &error)) return kHandlerCannotDecode;

        auto video_pipeline = std::make_unique<StreamPipeline>(DecodedStreamType::Video, allow_float);
        if (!video_pipeline->start(full_path)) return failed(path, video_pipeline->error());
        std::string missing = video_pipeline->missing_plugins();
        if (video_pipeline->found()) video = std::make_unique<VideoReader>(std::move(video_pipeline));
        video_pipeline.reset();

        auto audio_pipeline = std::make_unique<StreamPipeline>(DecodedStreamType::Audio, allow_float);
        if (!audio_pipeline->start(full_path)) return failed(path, audio_pipeline->error());
        if (missing.empty()) missing = audio_pipeline->missing_plugins();
        if (audio_pipeline->found()) audio = std::make_unique<AudioReader>(std::move(audio_pipeline));

        if (video) streams.push_back(video.get());
        if (audio) streams.push_back(audio.get());
        if (streams.empty()) {
            return failed(path, missing.empty() ? std::string("no video or audio stream could be decoded")
                                                : "Missing decoder: " + missing);
        }
        return kHandlerOk;
    }

    long failed(const std::string& source, const std::string& reason) {
        error = source + ": " + reason;
        return kHandlerCannotDecode;
    }
};

GstFileHandler::GstFileHandler() : impl_(std::make_unique<Impl>()) {}
GstFileHandler::~GstFileHandler() = default;

long GstFileHandler::open(const std::string& path_utf8, bool allow_float_audio) {
    if (path_utf8.empty()) return kHandlerNoPath;
    impl_->path = path_utf8;
    impl_->allow_float = allow_float_audio;
    impl_->opened = true;
    return kHandlerOk;
}

long GstFileHandler::file_info(DecodedFileInfo* info) {
    if (const long result = impl_->describe()) return result;
    *info = DecodedFileInfo{};
    info->stream_count = static_cast<int>(impl_->streams.size());
    info->file_type = "DirectShow";
    if (impl_->video) {
        DecodedStreamHeader header;
        impl_->video->describe(&header);
        info->width = header.frame_width;
        info->height = header.frame_height;
        info->scale = header.scale;
        info->rate = header.rate;
        info->length = header.length;
    } else {
        info->scale = kSoundOnlyFpsDen;
        info->rate = kSoundOnlyFpsNum;
        const int64_t samples = impl_->audio->length();
        DecodedSoundFormat sound;
        impl_->audio->sound_format(&sound);
        const int64_t per_frame = sound.sample_rate * kSoundOnlyFpsDen / kSoundOnlyFpsNum;
        info->length = samples < 0 || per_frame <= 0 ? -1 : (samples + per_frame - 1) / per_frame;
    }
    return kHandlerOk;
}

long GstFileHandler::stream_header(int stream, DecodedStreamHeader* header) {
    if (const long result = impl_->describe()) return result;
    StreamReader* reader = impl_->stream(stream);
    if (!reader) return kHandlerNoStream;
    *header = DecodedStreamHeader{};
    reader->describe(header);
    return kHandlerOk;
}

long GstFileHandler::picture_format(int stream, DecodedPictureFormat* format) {
    if (const long result = impl_->describe()) return result;
    if (!impl_->video || impl_->stream(stream) != impl_->video.get()) return kHandlerNoStream;
    *format = DecodedPictureFormat{};
    impl_->video->picture_format(format);
    return kHandlerOk;
}

long GstFileHandler::sound_format(int stream, DecodedSoundFormat* format) {
    if (const long result = impl_->describe()) return result;
    if (!impl_->audio || impl_->stream(stream) != impl_->audio.get()) return kHandlerNoStream;
    *format = DecodedSoundFormat{};
    impl_->audio->sound_format(format);
    return kHandlerOk;
}

long GstFileHandler::read(int stream, int64_t start, int64_t count, void* buffer, size_t buffer_size,
                          size_t* bytes_read, int64_t* samples_read) {
    *bytes_read = 0;
    *samples_read = 0;
    if (const long result = impl_->describe()) return result;
    StreamReader* reader = impl_->stream(stream);
    if (!reader) return kHandlerNoStream;
    const long result =
        reader->read(start, count, static_cast<uint8_t*>(buffer), buffer_size, bytes_read, samples_read);
    if (result == kHandlerReadFailed) {
        const std::string& reason = reader->error();
        impl_->error = impl_->path + ": " + (reason.empty() ? "the decoded data could not be read" : reason);
    }
    return result;
}

const std::string& GstFileHandler::error() const {
    return impl_->error;
}

}  // namespace engine
