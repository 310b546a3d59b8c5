// What writing the index at the front of an MP4 output costs: the same job run with
// and without the fast-start pass, alternately, through the engine as the front ends
// configure it (H.264 and AAC in the iPod container). Prints each run's wall time,
// the medians and the cost as a share of the run. Not a test: it never fails on timing.
//
//   fast_start_bench SOURCE OUTPUT_DIR [RUNS] [WxH] [KBIT/S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine.h"

namespace {

// The x264 settings the argument builder gives for the iPod's Baseline profile.
const char* const kH264Options[][2] = {
    {"coder", "0"},        {"flags", "+loop"},
    {"cmp", "+chroma"},    {"partitions", "+parti8x8+parti4x4+partp8x8+partb8x8"},
    {"me_method", "hex"},  {"subq", "6"},
    {"me_range", "16"},    {"g", "250"},
    {"keyint_min", "25"},  {"sc_threshold", "40"},
    {"i_qfactor", "0.71"}, {"b_strategy", "1"},
    {"qcomp", "0.6"},      {"qmin", "10"},
    {"qmax", "51"},        {"qdiff", "4"},
    {"bf", "0"},           {"directpred", "1"},
    {"trellis", "1"},      {"flags2", "-wpred-dct8x8"},
    {"wpredp", "0"},       {"rc_lookahead", "30"},
    {"refs", "1"},         {"level", "31"},
};

double run_once(const std::string& source, const std::string& output, bool fast_start, const std::string& size,
                const std::string& bits) {
    unlink(output.c_str());
    engine_probe_close();
    if (!engine_add_input(source.c_str(), "0.000", nullptr, 0)) {
        std::fprintf(stderr, "cannot open %s: %s\n", source.c_str(), engine_last_error());
        std::exit(1);
    }
    engine_add_stream_map("0.0:0");
    engine_add_stream_map("0.1:1");
    engine_set_metadata(L"Bench", L"", L"", L"");
    engine_set_output_format("mp4");
    engine_set_disabled_streams(0, 0, 1);
    engine_set_bitrate("b", bits.c_str());
    engine_set_frame_rate("29.97");
    engine_set_frame_size(size.c_str());
    engine_set_video_codec("libx264");
    engine_set_video_sync(1);
    engine_set_keep_aspect(1);
    for (const auto& option : kH264Options) engine_set_option(option[0], option[1]);
    engine_set_audio_codec("aac");
    engine_set_bitrate("ab", "160000");
    engine_set_audio_rate("48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_volume(256);
    engine_set_output_format("ipod");
    engine_set_fast_start(fast_start ? 1 : 0);
    if (!engine_open_output(output.c_str())) {
        std::fprintf(stderr, "cannot create %s: %s\n", output.c_str(), engine_last_error());
        std::exit(1);
    }
    RunContext context;
    context.target.send = [](void*, int) {};
    context.target.post = [](void*, int) {};
    const auto start = std::chrono::steady_clock::now();
    int result = -1;
    std::thread worker([&] { result = engine_run(&context); });
    worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != 0) {
        std::fprintf(stderr, "the run failed: %s\n", engine_last_error());
        std::exit(1);
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT_DIR [RUNS] [WxH] [KBIT/S]\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = std::string(argv[2]) + "/fast_start_bench.mp4";
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const std::string size = argc > 4 ? argv[4] : "1280x720";
    const std::string bits = std::to_string((argc > 5 ? std::atol(argv[5]) : 2500) * 1000);
    engine_init();
    engine_set_threads(static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN))));
    std::vector<double> with, without;
    for (int i = 0; i < runs; ++i) {
        without.push_back(run_once(source, output, false, size, bits));
        std::fprintf(stderr, "run %d index at the end:   %.2fs\n", i + 1, without.back());
        with.push_back(run_once(source, output, true, size, bits));
        std::fprintf(stderr, "run %d index at the front: %.2fs\n", i + 1, with.back());
    }
    const double a = median(without), b = median(with);
    std::printf("output %s at %s bit/s, runs: %d\n", size.c_str(), bits.c_str(), runs);
    std::printf("median wall: index at the end %.2fs, at the front %.2fs\n", a, b);
    // Other work on the machine moves whole runs; the pairs (run one after the other) see the least of it.
    std::vector<double> paired;
    for (size_t i = 0; i < with.size(); ++i) paired.push_back(100.0 * (with[i] - without[i]) / without[i]);
    std::printf("fast start costs %.2f%% of the run (medians), %.2f%% (median of the pairs)\n", 100.0 * (b - a) / a,
                median(paired));
    engine_shutdown();
    return 0;
}
