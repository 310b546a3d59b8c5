// The output's working file: a finished name only for a finished file.
//
// A job's output is written under a hidden working name in the output folder
// (".clip.mp4.clipvane-Xq3v9a.part") and given its name only once it is complete, so a
// file under an output's name is always one a player can read, whatever ends the
// process (a kill, a power cut). While the file is written an advisory lock (flock) is
// held on it; a leftover of a process that died is a working file nobody holds, and
// the next job on that folder removes it. A working file another conversion is still
// writing is locked, and stays.
#pragma once

#include <memory>
#include <string>

namespace engine {

class OutputFile {
public:
    // Creates the working file for final_path in its folder, after removing the
    // folder's leftovers. Refuses (null, errno set) when something is at final_path and
    // may_replace is not set, or when what is there is neither a file nor a link (a
    // folder, a device): those are never replaced.
    static std::unique_ptr<OutputFile> create(const std::string& final_path, bool may_replace);
    // Removes the working file unless it was given its name.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int fd() const { return fd_; }
    const std::string& working_path() const { return working_path_; }
    const std::string& final_path() const { return final_path_; }

    // Gives the complete file the name target: the output's own name, or the name of a
    // stopped run's file. What is at target is replaced only when target is the
    // output's name and the user agreed to replace it; otherwise, when something has
    // taken the name since the job started, the file takes the first free numbered
    // name (free_name.h). False, with the reason logged, when the file cannot be named:
    // it, or its folder, was deleted or moved while it was written, or the system
    // refused. *published receives the name given.
    bool publish(const std::string& target, std::string* published);

private:
    OutputFile() = default;

    int fd_ = -1;
    std::string final_path_;
    std::string working_path_;
    bool may_replace_ = false;
    bool published_ = false;
};

}  // namespace engine
