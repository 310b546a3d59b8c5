// Whether Qt can reach a display before a QApplication exists: without one the toolkit
// would abort with its own message, so the program explains itself instead.
#pragma once

namespace display_check {

// False when the platform Qt would pick draws on a display server (X11 or Wayland, the
// default on Linux) and neither DISPLAY nor WAYLAND_DISPLAY names one. Platforms that
// need no display ("offscreen", "minimal", "vnc", ...) always pass.
bool DisplayAvailable();

}  // namespace display_check
