// Generic named options.
//
// A named option is set on the default context of every media type that has it
// (or on the default format or scaler context) and its name is remembered; every
// codec and format the job creates later receives the remembered options whose
// names exist on it. Several H.264 options that older libavcodec releases kept
// in the generic set now live among the libx264 encoder's private options, some
// under new names or with new value syntax; those are translated here and handed
// to the encoder when it is created, so that they keep their old meaning.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "engine_state.h"

using engine::log_error;
using engine::state;

namespace {

constexpr int kTypeFlags[5] = {AV_OPT_FLAG_VIDEO_PARAM, AV_OPT_FLAG_AUDIO_PARAM, 0, AV_OPT_FLAG_SUBTITLE_PARAM, 0};

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> split_flag_tokens(const std::string& value) {
    // "+a+b-c" -> {"+a", "+b", "-c"}; a bare first token counts as "+".
    std::vector<std::string> tokens;
    std::string current;
    for (char c : value) {
        if ((c == '+' || c == '-') && !current.empty()) {
            tokens.push_back(current);
            current.clear();
        }
        current += c;
    }
    if (!current.empty()) tokens.push_back(current);
    for (auto& t : tokens)
        if (t[0] != '+' && t[0] != '-') t.insert(t.begin(), '+');
    return tokens;
}

// Old "partitions" flags (+parti8x8+parti4x4+partp8x8+partb8x8) to x264's list (i8x8,i4x4,p8x8,b8x8).
bool translate_partitions(const std::string& value, Pairs* out) {
    static const std::pair<const char*, const char*> names[] = {
        {"parti4x4", "i4x4"}, {"parti8x8", "i8x8"}, {"partp4x4", "p4x4"}, {"partp8x8", "p8x8"}, {"partb8x8", "b8x8"}};
    std::string list;
    for (const auto& token : split_flag_tokens(value)) {
        const std::string name = token.substr(1);
        const char* mapped = nullptr;
        for (const auto& [old_name, new_name] : names)
            if (name == old_name) mapped = new_name;
        if (!mapped) return false;
        if (token[0] == '+') list += (list.empty() ? "" : ",") + std::string(mapped);
    }
    out->emplace_back("partitions", list.empty() ? "none" : list);
    return true;
}

// Old "flags2" H.264 bits that became libx264 boolean options. Tokens the generic
// flags2 option still knows are returned in `generic`.
bool translate_flags2(const std::string& value, Pairs* out, std::string* generic) {
    static const std::pair<const char*, const char*> names[] = {
        {"wpred", "weightb"}, {"dct8x8", "8x8dct"}, {"mixed_refs", "mixed-refs"}, {"fastpskip", "fast-pskip"},
        {"mbtree", "mbtree"}, {"aud", "aud"}, {"psy", "psy"}, {"bpyramid", "b-pyramid"}};
    bool any = false;
    for (const auto& token : split_flag_tokens(value)) {
        const std::string name = token.substr(1);
        const char* mapped = nullptr;
        for (const auto& [old_name, new_name] : names)
            if (name == old_name) mapped = new_name;
        if (mapped) {
            out->emplace_back(mapped, token[0] == '+' ? "1" : "0");
            any = true;
        } else {
            *generic += token;
        }
    }
    return any;
}

// Options that moved out of the generic set; returns false when `name` is not one of them.
bool translate_moved_option(const std::string& name, const std::string& value, Pairs* out) {
    if (name == "partitions") return translate_partitions(value, out);
    if (name == "me_method") {
        // The old generic names of the methods x264 knows.
        std::string method = value;
        if (method == "epzs" || method == "zero" || method == "x1" || method == "log" || method == "phods")
            method = "dia";
        else if (method == "full")
            method = "esa";
        out->emplace_back("me_method", method);
        return true;
    }
    static const std::pair<const char*, const char*> renamed[] = {
        {"coder", "coder"},         {"sc_threshold", "sc_threshold"}, {"b_strategy", "b_strategy"},
        {"directpred", "direct-pred"}, {"wpredp", "wpredp"},          {"rc_lookahead", "rc-lookahead"},
    };
    for (const auto& [old_name, new_name] : renamed) {
        if (name == old_name) {
            out->emplace_back(new_name, value);
            return true;
        }
    }
    return false;
}

// Checks the translated values against the libx264 encoder's own options, so that a
// value it would reject is reported now, as the generic options are.
bool private_values_valid(const Pairs& pairs, std::string* bad_name) {
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    if (!x264) return true; // nothing to check against; the options are simply not used
    AVCodecContext* probe = avcodec_alloc_context3(x264);
    bool ok = true;
    for (const auto& [n, v] : pairs) {
        if (av_opt_set(probe->priv_data, n.c_str(), v.c_str(), 0) < 0) {
            *bad_name = n;
            ok = false;
            break;
        }
    }
    avcodec_free_context(&probe);
    return ok;
}

// The HEVC encoder's own options ("preset", "x265-params"), which no generic option
// carries; handed to libx265 when it is created.
bool remember_x265_option(const std::string& name, const std::string& value) {
    const AVCodec* x265 = avcodec_find_encoder_by_name("libx265");
    if (!x265 || !x265->priv_class) return false;
    const AVClass* priv = x265->priv_class;
    if (!av_opt_find(&priv, name.c_str(), nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ)) return false;
    state().encoder_private.push_back({"libx265", {name, value}});
    return true;
}

bool remember_private(const std::string& name, const std::string& value) {
    Pairs pairs;
    std::string generic_rest;
    bool handled = false;
    if (name == "flags2") {
        handled = translate_flags2(value, &pairs, &generic_rest);
        if (!handled) return false;
        if (!generic_rest.empty() && engine_set_option("flags2", generic_rest.c_str()) < 0) return true;
    } else {
        handled = translate_moved_option(name, value, &pairs);
        if (!handled && remember_x265_option(name, value)) return true;
        if (!handled) {
            if (name != "partitions") return false;
            // A moved option with a value that has no counterpart.
            log_error(nullptr, "Invalid value '%s' for option '%s'\n", value.c_str(), name.c_str());
            return true;
        }
    }
    std::string bad;
    if (!private_values_valid(pairs, &bad)) {
        log_error(nullptr, "Invalid value '%s' for option '%s'\n", value.c_str(), name.c_str());
        return true;
    }
    for (auto& p : pairs) state().encoder_private.push_back({"libx264", p});
    return true;
}

bool has_flags2_moved_tokens(const char* value) {
    return std::strstr(value, "wpred") || std::strstr(value, "dct8x8") || std::strstr(value, "mixed_refs") ||
           std::strstr(value, "fastpskip") || std::strstr(value, "mbtree") || std::strstr(value, "bpyramid") ||
           std::strstr(value, "aud") || std::strstr(value, "psy");
}

} // namespace

int engine_set_option(const char* name_c, const char* value_c) {
    auto& s = state();
    if (!name_c || !value_c) return -1;
    const std::string name = name_c;

    // flags2 keeps its generic form but lost the H.264 bits; those go to libx264.
    if (name == "flags2" && has_flags2_moved_tokens(value_c)) {
        const size_t before = s.encoder_private.size();
        remember_private(name, value_c);
        return s.encoder_private.size() > before ? 0 : -1;
    }

    bool found = false;
    for (int type = 0; type < 5; ++type) {
        // A type without a flag of its own matches any option of that name.
        if (!av_opt_find(s.codec_defaults[0], name_c, nullptr, kTypeFlags[type], 0)) continue;
        if (av_opt_set(s.codec_defaults[type], name_c, value_c, 0) < 0) {
            log_error(nullptr, "Invalid value '%s' for option '%s'\n", value_c, name_c);
            return -1;
        }
        found = true;
    }
    if (!found && av_opt_find(s.format_defaults, name_c, nullptr, 0, 0)) {
        if (av_opt_set(s.format_defaults, name_c, value_c, 0) < 0) {
            log_error(nullptr, "Invalid value '%s' for option '%s'\n", value_c, name_c);
            return -1;
        }
        found = true;
    }
    if (!found && s.scaler_defaults && av_opt_find(s.scaler_defaults, name_c, nullptr, 0, 0)) {
        if (av_opt_set(s.scaler_defaults, name_c, value_c, 0) < 0) {
            log_error(nullptr, "Invalid value '%s' for option '%s'\n", value_c, name_c);
            return -1;
        }
        found = true;
    }
    if (!found && (name[0] == 'a' || name[0] == 'v' || name[0] == 's') && name.size() > 1) {
        const AVMediaType type = name[0] == 'a' ? AVMEDIA_TYPE_AUDIO
                                 : name[0] == 'v' ? AVMEDIA_TYPE_VIDEO
                                                  : AVMEDIA_TYPE_SUBTITLE;
        if (av_opt_find(s.codec_defaults[type], name_c + 1, nullptr, 0, 0)) {
            if (av_opt_set(s.codec_defaults[type], name_c + 1, value_c, 0) < 0) {
                log_error(nullptr, "Invalid value '%s' for option '%s'\n", value_c, name_c);
                return -1;
            }
            found = true;
        }
    }
    if (!found) {
        const size_t before = s.encoder_private.size();
        if (!remember_private(name, value_c)) return -1;
        return s.encoder_private.size() > before ? 0 : -1;
    }
    s.applied_options.push_back(name);
    return 0;
}

namespace engine {

namespace {

// Copies one remembered option (as text) from `source` to `target` when the
// target has it with the wanted flags.
void copy_option(void* target, void* source, const std::string& name, int flags) {
    const AVOption* o = av_opt_find(source, name.c_str(), nullptr, flags, 0);
    if (!o || (o->flags & flags) != flags) return;
    if (!av_opt_find(target, name.c_str(), nullptr, 0, 0)) return;
    uint8_t* text = nullptr;
    if (av_opt_get(source, name.c_str(), 0, &text) >= 0 && text) {
        av_opt_set(target, name.c_str(), reinterpret_cast<const char*>(text), 0);
        av_free(text);
    }
}

std::string stripped_name(const std::string& name, AVMediaType type) {
    // "vb" was stored on the video defaults as "b".
    auto& s = state();
    if (av_opt_find(s.codec_defaults[0], name.c_str(), nullptr, 0, 0)) return name;
    if (name.size() > 1 && ((name[0] == 'a' && type == AVMEDIA_TYPE_AUDIO) ||
                            (name[0] == 'v' && type == AVMEDIA_TYPE_VIDEO) ||
                            (name[0] == 's' && type == AVMEDIA_TYPE_SUBTITLE)))
        return name.substr(1);
    return name;
}

} // namespace

void apply_codec_options(AVCodecContext* target, AVMediaType type, int direction_flag) {
    auto& s = state();
    int flags = direction_flag;
    if (type >= 0 && type < 5) flags |= kTypeFlags[type];
    for (const auto& name : s.applied_options)
        copy_option(target, s.codec_defaults[type], stripped_name(name, type), flags);
}

void apply_format_options(AVFormatContext* target, int direction_flag) {
    auto& s = state();
    for (const auto& name : s.applied_options) copy_option(target, s.format_defaults, name, direction_flag);
}

void apply_encoder_private_options(AVCodecContext* target, const AVCodec* codec) {
    if (!codec || !target->priv_data) return;
    for (const auto& [encoder, option] : state().encoder_private)
        if (encoder == codec->name) av_opt_set(target->priv_data, option.first.c_str(), option.second.c_str(), 0);
}

AVDictionary* open_parameters() {
    const auto& st = state().settings;
    AVDictionary* opts = nullptr;
    if (st.audio_rate > 0) av_dict_set_int(&opts, "sample_rate", st.audio_rate, 0);
    if (st.audio_channels > 0) av_dict_set_int(&opts, "channels", st.audio_channels, 0);
    if (st.frame_rate.num > 0) {
        char rate[64];
        std::snprintf(rate, sizeof rate, "%d/%d", st.frame_rate.num, st.frame_rate.den);
        av_dict_set(&opts, "framerate", rate, 0);
    }
    if (st.frame_width > 0 && st.frame_height > 0) {
        char size[64];
        std::snprintf(size, sizeof size, "%dx%d", st.frame_width, st.frame_height);
        av_dict_set(&opts, "video_size", size, 0);
    }
    if (st.frame_pix_fmt != AV_PIX_FMT_NONE) av_dict_set(&opts, "pixel_format", av_get_pix_fmt_name(st.frame_pix_fmt), 0);
    if (!st.video_channel_text.empty()) av_dict_set_int(&opts, "channel", st.video_channel, 0);
    if (!st.video_standard.empty()) av_dict_set(&opts, "standard", st.video_standard.c_str(), 0);
    return opts;
}

} // namespace engine
