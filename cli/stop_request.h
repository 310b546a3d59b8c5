// Ctrl+C (SIGINT) and SIGTERM ask the conversion to stop cleanly.
//
// The signal handler only raises a lock-free flag; the thread that waits for a run
// polls it and passes it on with engine_request_stop(), which lets the engine finish
// the output file properly. A second signal ends the process at once.
#pragma once

// Installs the handlers; call once, early in main().
void install_stop_handlers();

// Whether a stop was asked for since the program started.
bool stop_requested();
