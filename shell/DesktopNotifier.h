// Desktop notifications (org.freedesktop.Notifications on the session bus) for news
// the user may miss while the program's window is not active. Where no notification
// service runs nothing happens.
#pragma once

#include <QString>

namespace desktop_notifier {

// Whether a notification service is there to show one.
bool Available();
// Shows summary and body; false when nothing could be shown.
bool Notify(const QString& summary, const QString& body);

}  // namespace desktop_notifier
