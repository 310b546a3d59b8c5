// Where the main window may be: inside the free area of the screen it is on (the
// screen less its panels), whatever size and place were saved on another, bigger
// screen or asked for at a larger scale, so that the menus, the tool bar and the
// status bar can always be reached.
#pragma once

#include <QRect>
#include <QSize>

namespace window_placement {

// The program's smallest window, or the free area where that is smaller.
QSize MinimumSize(const QSize& wanted, const QSize& available);

// A window rectangle shrunk to fit available and then moved onto it, as little as
// possible.
QRect FitInto(const QRect& window, const QRect& available);

}  // namespace window_placement
