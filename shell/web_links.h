// The addresses the program opens, kept in one place, and the one way it opens them:
// the desktop's handler for the address (QDesktopServices), never a command line.
#pragma once

#include <QString>

namespace web_links {

// Pages on the maker's web site.
inline constexpr char kHomePage[] = "https://www.tandrel.example/clipvane/";
inline constexpr char kTechnicalSupport[] = "https://www.tandrel.example/clipvane/support/";
inline constexpr char kOnlineHelp[] = "https://www.tandrel.example/clipvane/help/";
// The help page installed with the program (made from the README at build time).
inline constexpr char kHelpPageFile[] = "clipvane-help.html";

// Asks the desktop to open the address: 1 opened, 0 failed (also for an empty or
// malformed address).
int OpenWebPage(const QString& address);

// "Online Help": the installed help page, or the help on the web site when the page
// is missing from the installation.
int OpenHelpPage();

}  // namespace web_links
