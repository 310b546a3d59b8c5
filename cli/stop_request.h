// Ctrl+C (SIGINT) and SIGTERM ask the conversion to stop cleanly.
//
// The signal handler only counts the requests in a lock-free counter; the thread that
// waits for a run polls it and passes it on with engine_request_stop(), which lets the
// engine finish the output file properly. An interrupt right after the start is a stop
// request like any other: the launcher (launcher.cpp) holds the signals while the
// program's libraries load, and the program installs the handlers, and takes what was
// held, before anything else of it runs.
//
// A second request changes nothing: a terminal and tools such as `timeout` may deliver
// two at once, and the stop under way must still finish the file. A third ends the
// process at once by the signal, for a stop that does not come; the file is then left
// unfinished.
#pragma once

// Installs the handlers and lets SIGINT and SIGTERM through to them (a request held
// until then is handled at once); doing it again changes nothing.
void install_stop_handlers();

// Whether a stop was asked for since the program started.
bool stop_requested();

// How many stop requests came since the program started.
int stop_requests();

// How many requests end the process at once.
inline constexpr int kStopRequestsToEnd = 3;
