// What a step of the trim dialog costs: the picture at each position of a source, as
// the dialog asks for it (480 x 270 for a 16:9 source), one second on with ">", one
// second back with "<", and typed jumps. Beside it, the key-frame grab the rows use,
// which decodes one picture after a seek. Prints each kind's median and worst time.
// Not a test: it never fails on timing.
//
//   trim_step_bench SOURCE [STEPS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double grab_ms(int (*grab)(const char*, PreviewImage*, int64_t*), int second, PreviewImage* picture) {
    const std::string time = std::to_string(second) + ".000";
    const auto start = Clock::now();
    if (grab(time.c_str(), picture, nullptr) != 1) {
        std::fprintf(stderr, "no picture at %d s: %s", second, engine_last_error());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    std::printf("%-34s %4zu grabs  median %7.1f ms  worst %7.1f ms\n", what, times.size(), times[times.size() / 2],
                times.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOURCE [STEPS]\n", argv[0]);
        return 2;
    }
    const int steps = argc > 2 ? std::atoi(argv[2]) : 25;
    engine_init();
    if (!engine_probe_open(argv[1], 0)) {
        std::fprintf(stderr, "cannot open %s: %s", argv[1], engine_last_error());
        return 1;
    }
    MediaInfo info{};
    engine_probe_info(&info);
    const int last_second = static_cast<int>(info.duration / 1000000) - 1;
    std::vector<unsigned char> buffer(480 * 360 * 3);
    PreviewImage picture{buffer.data(), 480, 270};

    std::vector<double> key_frame, forward, back, jumps;
    for (int second = 1; second <= std::min(steps, last_second); ++second)
        key_frame.push_back(grab_ms(engine_grab_frame, second, &picture));

    // The dialog opens at 0 and the user steps on with ">", then back with "<".
    grab_ms(engine_grab_frame_at, 0, &picture);
    int position = 0;
    for (; position < std::min(steps, last_second);)
        forward.push_back(grab_ms(engine_grab_frame_at, ++position, &picture));
    while (position > 0) back.push_back(grab_ms(engine_grab_frame_at, --position, &picture));
    // Typed times: each one a jump to a place not seen yet, the last second of a key-frame
    // interval the worst (everything from its key frame is decoded).
    for (int second = 9; second <= last_second; second += 10)
        jumps.push_back(grab_ms(engine_grab_frame_at, second, &picture));
    for (int second = last_second; second > 0; second -= 7) {
        engine_probe_close();
        engine_probe_open(argv[1], 0);
        jumps.push_back(grab_ms(engine_grab_frame_at, second, &picture));
    }

    std::printf("source: %s, %dx%d, %d s\n", argv[1], info.streams[0].width, info.streams[0].height, last_second + 1);
    report("key-frame grab (rows)", key_frame);
    report("picture at the position, \">\"", forward);
    report("picture at the position, \"<\"", back);
    report("picture at the position, typed", jumps);
    engine_probe_close();
    engine_shutdown();
    return 0;
}
