// A folder's media files as Add Folder and `convert DIR` queue them: which files, in
// which order, under which subfolder; what is left out (hidden files and folders, the
// output writer's working files, other kinds of file, the output folder); and links,
// loops of them included, that must neither hang the scan nor list a folder twice.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "local_path.h"
#include "media_folder_scan.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

class FolderScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + "/library";
        outside_ = dir_.path() + "/elsewhere";
        // Empty files are enough: a scan never reads one.
        for (const char* file :
             {"ep10.mkv", "ep2.MKV", "ep1.mp4", "notes.txt", "cover.jpg", "noextension", ".hidden.mp4",
              ".ep3.mp4.clipvane-Xq3v9a.part", "Season 1/ep2.mkv", "Season 1/ep1.mkv", "Season 1/.trash/old.mp4",
              "Season 10/song.mp3", "Season 2/take.flac", "Season 2/Extras/making of.AVI", "out/ep1.mp4"})
            touch(root_ + "/" + file);
        touch(outside_ + "/far.wav");
        // A loop back to the root, a link to a folder outside (with a link to itself in
        // it), a link into the tree, a dangling link and a pipe under a media name.
        link("..", root_ + "/Season 2/loop");
        link(outside_, root_ + "/linked");
        link(".", outside_ + "/self");
        link("Season 1", root_ + "/also season 1");
        link("gone.mkv", root_ + "/dangling.mkv");
        ASSERT_EQ(::mkfifo(QFile::encodeName(root_ + "/pipe.mp4").constData(), 0600), 0);
    }

    void touch(const QString& path) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    static void link(const QString& target, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
    }

    // The entries as "folder|file name".
    static QStringList listed(const MediaFolderScan& scan) {
        QStringList lines;
        for (const MediaFolderEntry& entry : scan.Entries())
            lines << entry.folder + "|" + QFileInfo(entry.path).fileName();
        return lines;
    }

    QTemporaryDir dir_;
    QString root_;
    QString outside_;
};

TEST_F(FolderScanTest, ListsFolderByFolderInAFileManagersOrder) {
    MediaFolderScan scan(root_);
    // The root's own files only, numbers by their value, extensions in any case.
    EXPECT_EQ(listed(scan), (QStringList{"|ep1.mp4", "|ep2.MKV", "|ep10.mkv"}));

    scan.set_recursive(true);
    EXPECT_EQ(listed(scan), (QStringList{
                                "|ep1.mp4",
                                "|ep2.MKV",
                                "|ep10.mkv",
                                "linked|far.wav",  // outside the tree: followed once, its link to itself not
                                "out|ep1.mp4",
                                "Season 1|ep1.mkv",
                                "Season 1|ep2.mkv",
                                "Season 2|take.flac",
                                "Season 2/Extras|making of.AVI",
                                "Season 10|song.mp3",
                            }));
    // Each entry's path is the file, below the folder as it was named.
    const std::vector<MediaFolderEntry> entries = scan.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().path, root_ + "/Season 10/song.mp3");
    EXPECT_EQ(entries[3].path, root_ + "/linked/far.wav");
}

// The output folder of a run that writes into the tree holds no sources; the tree
// itself as its own output folder still lists everything.
TEST_F(FolderScanTest, LeavesTheOutputFolderOut) {
    MediaFolderScan scan(root_);
    scan.set_recursive(true);
    scan.set_excluded_folder(root_ + "/out");
    EXPECT_FALSE(listed(scan).contains("out|ep1.mp4"));
    EXPECT_EQ(listed(scan).size(), 9);
    scan.set_excluded_folder(root_);
    EXPECT_EQ(listed(scan).size(), 10);
}

TEST_F(FolderScanTest, NoMediaFilesGivesAnEmptyList) {
    ASSERT_TRUE(QDir().mkpath(dir_.path() + "/empty/deeper"));
    touch(dir_.path() + "/text only/readme.txt");
    for (const QString& folder : {dir_.path() + "/empty", dir_.path() + "/text only", dir_.path() + "/missing"}) {
        MediaFolderScan scan(folder);
        scan.set_recursive(true);
        EXPECT_TRUE(scan.Entries().empty()) << folder.toStdString();
    }
    // A file is no folder to scan.
    EXPECT_TRUE(MediaFolderScan(root_ + "/ep1.mp4").Entries().empty());
}

// A name that is not UTF-8 is listed by its bytes, so the file is found again.
TEST_F(FolderScanTest, KeepsNamesThatAreNotUtf8) {
    const QByteArray folder = QFile::encodeName(dir_.path()) + "/bytes";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray name = folder + "/caf\xe9.avi";
    ASSERT_EQ(::close(::creat(name.constData(), 0600)), 0);
    const std::vector<MediaFolderEntry> entries = MediaFolderScan(local_path::FromBytes(folder)).Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(local_path::ToBytes(entries[0].path), name);
    EXPECT_TRUE(local_path::Exists(entries[0].path));
    // Qt's own removal of the temporary folder would look for another name.
    ::unlink(name.constData());
}

TEST(MediaFileName, KnowsTheKindsInAnyCase) {
    for (const char* name : {"a.mkv", "b.VOB", "c.Mp4", "d.flac", "e.m4a", "f.3gp", "g.wav", "h.tar.avi"})
        EXPECT_TRUE(MediaFolderScan::IsMediaFileName(name)) << name;
    for (const char* name : {"a.txt", "mkv", ".mkv", "b.", "c.mkv.part", "d.srt", "e.jpg"})
        EXPECT_FALSE(MediaFolderScan::IsMediaFileName(name)) << name;
}

}  // namespace
