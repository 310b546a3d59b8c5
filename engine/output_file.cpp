#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine_state.h"
#include "free_name.h"

namespace engine {

namespace {

constexpr char kWorkingMark[] = ".clipvane-";
constexpr char kWorkingEnd[] = ".part";
constexpr size_t kRandomChars = 6;
constexpr size_t kMaxNameBytes = 255;  // one folder entry on the common file systems
constexpr char kNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The folder part of a path, with its final separator ("" for a bare name).
std::string folder_prefix(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string folder_of(const std::string& path) {
    const std::string prefix = folder_prefix(path);
    return prefix.empty() ? std::string(".") : prefix;
}

// The final name cut to fit the working name, never inside a UTF-8 character.
std::string name_part(const std::string& final_path) {
    std::string name = final_path.substr(folder_prefix(final_path).size());
    const size_t room = kMaxNameBytes - 1 - (sizeof kWorkingMark - 1) - kRandomChars - (sizeof kWorkingEnd - 1);
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

std::string random_chars() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kNameChars - 2);
    std::string text;
    for (size_t i = 0; i < kRandomChars; ++i) text += kNameChars[pick(generator)];
    return text;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int open_retrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether a folder entry is a working file's name.
bool is_working_name(const char* name) {
    const size_t length = std::strlen(name);
    const size_t mark = sizeof kWorkingMark - 1;
    const size_t end = sizeof kWorkingEnd - 1;
    if (name[0] != '.' || length < 1 + mark + kRandomChars + end) return false;
    const char* tail = name + length - end - kRandomChars - mark;
    if (std::strncmp(tail, kWorkingMark, mark) != 0 || std::strcmp(name + length - end, kWorkingEnd) != 0) return false;
    for (size_t i = 0; i < kRandomChars; ++i) {
        const char c = tail[mark + i];
        if (c == '\0' || !std::strchr(kNameChars, c)) return false;
    }
    return true;
}

// Removes the working files in the folder that no running conversion holds: those of
// a process that was killed, or of a machine that lost power.
void remove_leftovers(const std::string& final_path) {
    const std::string prefix = folder_prefix(final_path);
    DIR* dir = ::opendir(folder_of(final_path).c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_working_name(entry->d_name)) continue;
        const std::string path = prefix + entry->d_name;
        struct stat named;
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) continue;
        const int fd = open_retrying(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
            same_file(held, named))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes the name durable (a power cut right after must not lose it); a folder that
// cannot be synchronised is no failure of the conversion.
void sync_folder(const std::string& path) {
    const int fd = open_retrying(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool taken(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Renames without replacing anything: 0, or the errno (EEXIST when the name is taken).
int rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without that kind of rename (some network ones): a hard link fails
    // on a taken name just the same.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != ENOSYS && errno != EMLINK)) return errno;
    // Neither (no hard links either, as on FAT): the name is looked at just before.
    if (taken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::unique_ptr<OutputFile> OutputFile::create(const std::string& final_path, bool may_replace) {
    // The output is never written through a link, and only a file or a link the user
    // agreed to replace is ever replaced; anything else at the name (a folder, a
    // device) never is. The name is looked at again when the file is named.
    struct stat st;
    if (::lstat(final_path.c_str(), &st) == 0) {
        if (!may_replace) {
            errno = EEXIST;
            return nullptr;
        }
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
            errno = EEXIST;
            return nullptr;
        }
    }
    remove_leftovers(final_path);

    std::unique_ptr<OutputFile> file(new OutputFile);
    file->final_path_ = final_path;
    file->may_replace_ = may_replace;
    const std::string stem = folder_prefix(final_path) + "." + name_part(final_path) + kWorkingMark;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = stem + random_chars() + kWorkingEnd;
        const int fd = open_retrying(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        // Another job's cleaning may have taken the new file's lock first and removed
        // it; the file is then no longer linked, and another name is tried. A file
        // system without locks gives none to anybody: the file is written, unlocked,
        // and nobody removes it as a leftover.
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat held;
        if (::fstat(fd, &held) == 0 && held.st_nlink > 0) {
            file->fd_ = fd;
            file->working_path_ = candidate;
            return file;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return nullptr;
}

OutputFile::~OutputFile() {
    if (fd_ < 0) return;
    // Still locked: no other job can have taken this name since.
    if (!published_) ::unlink(working_path_.c_str());
    ::close(fd_);
}

bool OutputFile::publish(const std::string& target, std::string* published) {
    struct stat held, named;
    const bool still_there = ::fstat(fd_, &held) == 0 && held.st_nlink > 0 &&
                             ::lstat(working_path_.c_str(), &named) == 0 && same_file(held, named);
    if (!still_there) {
        struct stat folder;
        const bool folder_gone = ::stat(folder_of(final_path_).c_str(), &folder) != 0;
        log_error(nullptr, "Could not save '%s': %s was deleted or moved during the conversion (%s)\n",
                  final_path_.c_str(), folder_gone ? "its folder" : "the file being written", std::strerror(ENOENT));
        return false;
    }
    // The data reaches the disk before the name does: after a power cut the name
    // never stands for a file whose data was lost.
    if (::fsync(fd_) != 0) {
        log_error(nullptr, "Could not save '%s': %s\n", final_path_.c_str(), std::strerror(errno));
        return false;
    }

    std::string name = target;
    int error = 0;
    struct stat existing;
    const bool replace =
        may_replace_ && target == final_path_ &&
        (::lstat(target.c_str(), &existing) != 0 || S_ISREG(existing.st_mode) || S_ISLNK(existing.st_mode));
    if (replace) {
        // One step: the file the user agreed to replace stays whole until this one is.
        error = ::rename(working_path_.c_str(), name.c_str()) == 0 ? 0 : errno;
    } else {
        error = rename_no_replace(working_path_, name);
        for (int attempt = 0; error == EEXIST && attempt < 1000; ++attempt) {
            name = free_output_name(target, taken);
            error = rename_no_replace(working_path_, name);
        }
    }
    if (error != 0) {
        log_error(nullptr, "Could not save '%s': %s\n", name.c_str(), std::strerror(error));
        return false;
    }
    published_ = true;
    sync_folder(name);
    if (::lstat(name.c_str(), &named) != 0 || !same_file(held, named)) {
        log_error(nullptr, "Could not save '%s': it was deleted or moved as it was named (%s)\n", name.c_str(),
                  std::strerror(ENOENT));
        return false;
    }
    *published = name;
    return true;
}

}  // namespace engine
