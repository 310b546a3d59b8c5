// clipvane-cli: starts the command-line program with Ctrl+C (SIGINT) and SIGTERM held.
//
// The program proper, clipvane-cli-program next to this file, uses some 150 shared
// libraries (Qt, FFmpeg, GStreamer and theirs). The dynamic loader maps them before any
// of the program's own code runs: tens of milliseconds on a busy machine, in which an
// interrupt would end the process by the signal's default action, with nothing said and
// nothing stopped cleanly. This launcher is linked statically, so its own code runs from
// the first moment: it holds the two signals and replaces itself with the program. Held
// signals stay pending across the exec; the program takes them as stop requests as soon
// as its handlers are in place (stop_request.h).
//
// Only the C library: no text of the program's own can be shown from here, and the one
// failure (the program is missing) is reported with the system's words.
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

namespace {

constexpr char kProgramName[] = "clipvane-cli-program";
// From the installed launcher's folder to the program's, with the closing slash.
constexpr char kInstalledStep[] = CLIPVANE_PROGRAM_FROM_BIN "/";

}  // namespace

int main(int, char** argv) {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    sigprocmask(SIG_BLOCK, &held, nullptr);

    // The program lies next to this file in the build tree and in a copied folder, and in
    // PREFIX/libexec/clipvane when installed (this file being in PREFIX/bin).
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        perror("clipvane-cli: /proc/self/exe");
        return 127;
    }
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    if (slash == nullptr ||
        static_cast<size_t>(slash + 1 - path) + sizeof kInstalledStep + sizeof kProgramName > sizeof path) {
        fprintf(stderr, "clipvane-cli: %s: %s\n", path, strerror(ENAMETOOLONG));
        return 127;
    }
    memcpy(slash + 1, kProgramName, sizeof kProgramName);
    if (access(path, X_OK) != 0) {
        memcpy(slash + 1, kInstalledStep, sizeof kInstalledStep - 1);
        memcpy(slash + sizeof kInstalledStep, kProgramName, sizeof kProgramName);
    }
    execv(path, argv);
    fprintf(stderr, "clipvane-cli: %s: %s\n", path, strerror(errno));
    return 127;
}
