// What a step of the trim dialog costs: the picture at each position of a source, as
// the dialog asks for it (480 x 270 for a 16:9 source), one second on with ">", one
// second back with "<", and typed jumps. Beside it, the key-frame grab the rows use,
// which decodes one picture after a seek. Prints each kind's median and worst time,
// on the clock and in processor time (all threads), which is what a step costs on an
// idle machine however busy this one is.
// Not a test: it never fails on timing.
//
//   trim_step_bench SOURCE [STEPS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

#include "engine.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Cost {
    double wall_ms = 0;
    double cpu_ms = 0;  // every thread of the process: what the grab costs on an idle machine
};

double cpu_now_ms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Cost grab_cost(int (*grab)(const char*, PreviewImage*, int64_t*), int second, PreviewImage* picture) {
    const std::string time = std::to_string(second) + ".000";
    const auto start = Clock::now();
    const double cpu_start = cpu_now_ms();
    if (grab(time.c_str(), picture, nullptr) != 1) {
        std::fprintf(stderr, "no picture at %d s: %s", second, engine_last_error());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), cpu_now_ms() - cpu_start};
}

void report(const char* what, const std::vector<Cost>& costs) {
    if (costs.empty()) return;
    std::vector<double> wall, cpu;
    for (const Cost& cost : costs) {
        wall.push_back(cost.wall_ms);
        cpu.push_back(cost.cpu_ms);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-34s %3zu grabs  wall median %7.1f worst %7.1f ms  cpu median %7.1f worst %7.1f ms\n", what,
                costs.size(), wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back());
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

    std::vector<Cost> key_frame, forward, prepared, back, jumps;
    for (int second = 1; second <= std::min(steps, last_second); ++second)
        key_frame.push_back(grab_cost(engine_grab_frame, second, &picture));

    // The dialog opens at 0 and the user steps on with ">", then back with "<".
    grab_cost(engine_grab_frame_at, 0, &picture);
    int position = 0;
    for (; position < std::min(steps, last_second);)
        forward.push_back(grab_cost(engine_grab_frame_at, ++position, &picture));
    while (position > 0) back.push_back(grab_cost(engine_grab_frame_at, --position, &picture));
    // The dialog prepares the next second while the user looks at a picture: ">" then,
    // from a fresh start.
    engine_probe_close();
    engine_probe_open(argv[1], 0);
    std::vector<unsigned char> scratch_buffer(buffer.size());
    PreviewImage scratch{scratch_buffer.data(), picture.width, picture.height};
    grab_cost(engine_grab_frame_at, 0, &picture);
    for (position = 0; position < std::min(steps, last_second);) {
        grab_cost(engine_grab_frame_at, position + 1, &scratch);
        prepared.push_back(grab_cost(engine_grab_frame_at, ++position, &picture));
    }
    // Typed times: each one a jump to a place not seen yet, the last second of a key-frame
    // interval the worst (everything from its key frame is decoded).
    for (int second = last_second; second > 0; second -= 7) {
        engine_probe_close();
        engine_probe_open(argv[1], 0);
        jumps.push_back(grab_cost(engine_grab_frame_at, second, &picture));
    }

    std::printf("source: %s, %dx%d, %d s\n", argv[1], info.streams[0].width, info.streams[0].height, last_second + 1);
    report("key-frame grab (rows)", key_frame);
    report("picture at the position, \">\"", forward);
    report("\">\", next second prepared", prepared);
    report("picture at the position, \"<\"", back);
    report("picture at the position, typed", jumps);
    engine_probe_close();
    engine_shutdown();
    return 0;
}
