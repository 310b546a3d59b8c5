// What `clipvane-cli --version` says: the program, then the media libraries it runs
// with, as the About box shows them.
#pragma once

#include <QString>

QString cli_version_text();
