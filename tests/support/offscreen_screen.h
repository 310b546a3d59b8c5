// Runs a widget test on an offscreen screen of a chosen size and scale instead of the
// offscreen platform's 800 x 600: the window's placement depends on the screen.
//
// Use it at namespace scope, so that it runs before main creates the application:
//   const bool kScreen = use_offscreen_screen("1600x1000", 2);
#pragma once

#include <QByteArray>
#include <QtGlobal>

// name: a file NAME.json of tests/support/screens; scale: what QT_SCALE_FACTOR would be.
inline bool use_offscreen_screen(const char* name, int scale = 1) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" CLIPVANE_TEST_SCREENS "/") + name + ".json");
    if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    return true;
}
