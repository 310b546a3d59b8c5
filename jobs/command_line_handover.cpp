#include "command_line_handover.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace command_line_handover {

bool IsForCommandLine(int argc, const char* const* argv) {
    if (argc < 2 || argv[1] == nullptr) return false;
    const std::string_view first = argv[1];
    for (const std::string_view word :
         {"convert", "probe", "profiles", "check", "version", "help", "--help", "-h", "--version"})
        if (first == word) return true;
    return false;
}

void RunCommandLine(char** argv) {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return;
    std::string path(self, static_cast<size_t>(length));
    path.resize(path.rfind('/') + 1);
    path += "clipvane-cli";
    execv(path.c_str(), argv);
}

}  // namespace command_line_handover
