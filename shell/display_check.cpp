#include "display_check.h"

#include <QByteArray>
#include <QtGlobal>

namespace display_check {

bool DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").trimmed();
    const bool needs_server = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (!needs_server) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;  // Windows and macOS always have their window system
#endif
}

}  // namespace display_check
