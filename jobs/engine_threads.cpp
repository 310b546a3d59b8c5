#include "engine_threads.h"

#include <QThread>
#include <algorithm>

int DefaultEngineThreads() {
    // Qt counts the processors of the affinity mask; std::thread::hardware_concurrency
    // counts every processor of the machine.
    return std::max(1, QThread::idealThreadCount());
}
