// The engine's error log: one callback receives the engine's own messages and
// those of the FFmpeg libraries. Only error-level messages are kept, each one
// replacing the last-error buffer; everything else is discarded.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/parseutils.h>
}

#include "engine_state.h"

// One engine instance: a job and a probe context of its own.
struct EngineInstance {
    engine::State state;
};

namespace engine {

namespace {

// The instance the calling thread works with; null: the process's own.
thread_local EngineInstance* bound = nullptr;

State& process_state() {
    static State instance;
    return instance;
}

}  // namespace

State& state() { return bound ? bound->state : process_state(); }

EngineInstance* bound_instance() { return bound; }

namespace {

std::mutex log_mutex;            // decoder and encoder threads log too
std::atomic<int> echo_level{AV_LOG_QUIET};  // engine_set_log_echo

// For development only: CLIPVANE_ENGINE_LOG=1 echoes every message (any level) to stderr.
bool echo_everything() {
    static const bool on = [] {
        const char* v = std::getenv("CLIPVANE_ENGINE_LOG");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return on;
}

void log_callback(void* avcl, int level, const char* fmt, va_list args) {
    if (echo_everything()) {
        va_list copy;
        va_copy(copy, args);
        std::vfprintf(stderr, fmt, copy);
        va_end(copy);
    } else if (level <= echo_level.load(std::memory_order_relaxed)) {
        // The libraries' own form: "[libx264 @ 0x...] ...", repeats folded.
        va_list copy;
        va_copy(copy, args);
        av_log_default_callback(avcl, level, fmt, copy);
        va_end(copy);
    }
    if (level > AV_LOG_ERROR || !fmt) return;

    std::lock_guard lock(log_mutex);
    // A library's own thread (a frame-threaded decoder, x264's lookahead) is bound to no
    // instance: its message goes to the process's own.
    State& s = state();
    char* buffer = s.last_error;
    buffer[0] = '\0';
    size_t used = 0;
    if (s.previous_ended_line && avcl) {
        const AVClass* cls = *static_cast<AVClass* const*>(avcl);
        if (cls) {
            const int n = std::snprintf(buffer, kLastErrorSize, "[%s @ %p] ", cls->item_name(avcl), avcl);
            if (n > 0) used = std::min<size_t>(n, kLastErrorSize - 1);
        }
    }
    std::vsnprintf(buffer + used, kLastErrorSize - used, fmt, args);
    s.previous_ended_line = std::strchr(fmt, '\n') != nullptr;
    ++s.kept_messages;
}

} // namespace

void install_log_callback() { av_log_set_callback(log_callback); }

void set_log_echo(int max_level) {
    echo_level.store(max_level);
    // The default writer leaves out what is above the libraries' level.
    av_log_set_level(std::max(max_level, AV_LOG_INFO));
}

uint64_t error_message_count() { return state().kept_messages.load(); }

void log_error(void* avcl, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    av_vlog(avcl, AV_LOG_ERROR, fmt, args);
    va_end(args);
}

bool parse_time_us(const char* text, int64_t* out_us) {
    *out_us = 0;
    if (!text || !*text) return true;
    int64_t value = 0;
    if (av_parse_time(&value, text, 1) < 0) return false;
    *out_us = value;
    return true;
}

} // namespace engine

const char* engine_last_error() { return engine::state().last_error; }

EngineInstance* engine_instance_create() {
    auto* instance = new EngineInstance;
    EngineInstance* previous = engine_instance_use(instance);
    engine_init();
    engine_instance_use(previous);
    return instance;
}

void engine_instance_destroy(EngineInstance* instance) {
    if (!instance) return;
    EngineInstance* previous = engine_instance_use(instance);
    engine_shutdown();
    engine_instance_use(previous == instance ? nullptr : previous);
    delete instance;
}

EngineInstance* engine_instance_use(EngineInstance* instance) {
    return std::exchange(engine::bound, instance);
}

EngineInstance* engine_instance_bound() { return engine::bound; }

void engine_set_log_echo(int max_level) { engine::set_log_echo(max_level); }
