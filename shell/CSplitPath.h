// A path cut into drive, folder, file name and extension, the way the C runtime's
// path splitter cuts it: the folder keeps its trailing separator, the extension its
// leading dot, and the extension is whatever follows the last dot of the last part
// (".profile" is all extension, "clip." has the extension "."). Linux paths have no
// drive; "\" separates folders only on Windows.
//
// Unlike the fixed buffers of the C runtime's secure variant, no part is limited in
// length: a long path is split in full instead of being refused or cut.
#pragma once

#include <QString>

class CSplitPath {
public:
    CSplitPath() = default;
    explicit CSplitPath(const QString& full_path);

    QString drive;  // "C:" on Windows, always empty elsewhere
    QString dir;
    QString fname;
    QString ext;
};
