// Where the program finds the files it ships (ipodprof.dat, tips.txt, the language file,
// the help page): next to the executable, as the build tree and a portable copy have
// them, else in the installed data folder (PREFIX/share/clipvane for PREFIX/bin).
#pragma once

#include <QString>

namespace data_files {

// The installed data folder as seen from the running executable. Needs a QCoreApplication.
QString InstalledDataFolder();

// The path of the named file: next to the executable when it is there, else in the
// installed data folder when it is there, else the path next to the executable (so a
// missing file is reported where a user would put it).
QString Find(const QString& name);

}  // namespace data_files
