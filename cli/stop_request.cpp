#include "stop_request.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_stop_requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "the flag is written from a signal handler");

extern "C" void on_stop_signal(int) {
    g_stop_requested.store(1, std::memory_order_relaxed);
}

}  // namespace

void install_stop_handlers() {
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // One-shot: a second Ctrl+C gets the default action and ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stop_requested() {
    return g_stop_requested.load(std::memory_order_relaxed) != 0;
}
