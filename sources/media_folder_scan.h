// The media files of a folder, as "Add Folder" and `clipvane convert DIR` queue them.
//
// A scan lists, folder by folder, the files whose extension (any case) is one of the
// kinds the Add dialog offers or an audio file the "Music" format reads, each folder's
// files in the order a file manager shows them ("ep2" before "ep10"), then its
// subfolders in the same order. Hidden files and folders are left out, and with them
// the working files the output writer keeps while it writes (".NAME.clipvane-XXXXXX.part").
// A link to a folder is followed only when its target lies outside the scanned tree and
// has not been visited, so a loop of links ends and no folder is listed twice. Nothing
// is opened for reading: names and file types are all a scan looks at.
//
// Names are read by their bytes (local_path.h), so a name that is not UTF-8 is found
// again when the file is queued.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct MediaFolderEntry {
    QString path;    // the file, absolute
    QString folder;  // its folder below the scanned one, "/"-separated; empty for the scanned folder itself
    bool operator==(const MediaFolderEntry&) const = default;
};

class MediaFolderScan {
public:
    // root: the folder to scan (made absolute against the working folder).
    explicit MediaFolderScan(const QString& root);

    // Subfolders too (folder by folder); by default only the root's own files.
    void set_recursive(bool recursive) { recursive_ = recursive; }
    // A folder inside the tree that is not entered (the output folder of a run that
    // writes into the tree it converts: its outputs are no sources). None by default.
    void set_excluded_folder(const QString& folder) { excluded_folder_ = folder; }

    // The media files, in order. Empty when the root holds none (or cannot be read).
    std::vector<MediaFolderEntry> Entries() const;

    // Whether a file name has one of the media extensions, in any case.
    static bool IsMediaFileName(const QString& name);
    // The media extensions, lower case, without the dot.
    static const QStringList& MediaExtensions();
    // The kinds of video the "Add (Auto detect)" dialog lists first ("All Supported Video
    // Files"), as its patterns: the dialog's filter and the scan share them.
    static constexpr char kSupportedVideoPatterns[] =
        "*.3gp; *.3gpp2; *.avi; *.dv; *.mov; *.qt; *.flv; *.mp4; *.rm; *.ram; *.rmvb; *.wmv; *.asf; *.mkv; *.mpg; "
        "*.mpeg; *.dat; *.vob; *.avs";

private:
    QString root_;
    QString excluded_folder_;
    bool recursive_ = false;
};
