#include "stop_request.h"

#include <pthread.h>

#include <atomic>

#include <csignal>

namespace {

std::atomic<int> g_stop_requests{0};
static_assert(std::atomic<int>::is_always_lock_free, "the counter is written from a signal handler");

extern "C" void on_stop_signal(int signal_number) {
    const int requests = g_stop_requests.fetch_add(1, std::memory_order_relaxed) + 1;
    if (requests < kStopRequestsToEnd) return;
    // Only async-signal-safe calls: the default action, then the signal again.
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    raise(signal_number);
}

}  // namespace

void install_stop_handlers() {
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // The handler stays for every request; SA_RESTART keeps reads and waits going.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The launcher holds both signals while the program loads; a request held that long
    // is taken now, by the handler.
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

bool stop_requested() {
    return stop_requests() > 0;
}

int stop_requests() {
    return g_stop_requests.load(std::memory_order_relaxed);
}
