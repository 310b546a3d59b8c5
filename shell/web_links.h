// The addresses the program opens, kept in one place, and the one way it opens them:
// the desktop's handler for the address (QDesktopServices), never a command line.
// A desktop may have nothing that opens an address (no browser or file manager set
// up, no desktop session at all): the user is then told so, with the address or path
// as text to copy.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace web_links {

// Pages on the maker's web site.
inline constexpr char kHomePage[] = "https://www.tandrel.example/clipvane/";
inline constexpr char kTechnicalSupport[] = "https://www.tandrel.example/clipvane/support/";
inline constexpr char kOnlineHelp[] = "https://www.tandrel.example/clipvane/help/";
// The help page installed with the program (made from the README at build time).
inline constexpr char kHelpPageFile[] = "clipvane-help.html";

// What hands an address to the desktop: true when something took it. Tests set a
// stand-in, so that nothing is opened and a desktop without an opener can be played;
// an empty one restores the desktop's own (QDesktopServices::openUrl).
using DesktopOpener = std::function<bool(const QUrl& url)>;
void SetDesktopOpener(DesktopOpener opener);
bool OpenUrl(const QUrl& url);

// Asks the desktop to open the address: 1 opened, 0 failed (also for an empty or
// malformed address).
int OpenWebPage(const QString& address);

// "Online Help": the installed help page, or the help on the web site when the page
// is missing from the installation.
QUrl HelpPageUrl();
int OpenHelpPage();

// The message for a url that nothing on the desktop opened: what could not be opened
// (a web page, a folder, a file) and, on a line of its own, the address or path.
QString NoOpenerText(const QUrl& url);

// Opens a well-formed url; when nothing on the desktop opens it, shows NoOpenerText
// over parent in a message whose text can be selected and copied. Returns whether
// the desktop took it.
bool OpenOrExplain(QWidget* parent, const QUrl& url);

}  // namespace web_links
