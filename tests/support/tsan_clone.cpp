// Linked into the test programs of ThreadSanitizer builds only.
//
// The ThreadSanitizer of GCC 12 treats every clone() like a fork: in the new process it
// switches the calling thread's bookkeeping to ignoring synchronisation, since the other
// threads' state is unknown there. Qt's QProcess starts programs with clone(CLONE_VM |
// CLONE_VFORK), whose child runs in the parent's memory until it execs, so the switch
// lands in the parent's own thread: from then on the sanitizer misses every lock that
// thread takes and reports whatever those locks protect (the engine's encoding queue
// first of all) as a race. The tests start ffmpeg, ffprobe and the command-line program
// that way all the time; here clone() goes straight to the C library, and the child does
// no more than set up its descriptors and exec.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const Clone c_library_clone = [] {
        void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
        return libc ? reinterpret_cast<Clone>(dlsym(libc, "clone")) : nullptr;
    }();
    if (!c_library_clone) {
        errno = ENOSYS;
        return -1;
    }
    va_list rest;
    va_start(rest, arg);
    auto* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* child_tid = va_arg(rest, pid_t*);
    va_end(rest);
    return c_library_clone(fn, stack, flags, arg, parent_tid, tls, child_tid);
}
