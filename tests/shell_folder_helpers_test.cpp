// The path splitter and the folder picker.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CBrowseForFolder.h"
#include "CSplitPath.h"
#include "modal_answer.h"

TEST(SplitPath, CutsLikeTheRuntimeSplitterWithLinuxSeparators) {
    struct Case {
        QString path, dir, fname, ext;
    };
    const QString long_folder = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/");
    const QString long_name = QString(300, QLatin1Char('n'));
    const Case cases[] = {
        {"/home/user/clip.mkv", "/home/user/", "clip", ".mkv"},
        {"/home/user/archive.tar.gz", "/home/user/", "archive.tar", ".gz"},
        {"clip", "", "clip", ""},
        {"/home/user/", "/home/user/", "", ""},
        {"/home/user.d/clip", "/home/user.d/", "clip", ""},  // a dot in the folder is no extension
        {"/home/user/.profile", "/home/user/", "", ".profile"},
        {"clip.", "", "clip", "."},
        {"/", "/", "", ""},
        {"", "", "", ""},
        // A backslash is part of a Linux file name, and there are no drives.
        {"C:\\videos\\clip.avi", "", "C:\\videos\\clip", ".avi"},
        // No part is cut to a fixed capacity.
        {long_folder + long_name + ".mp4", long_folder, long_name, ".mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const CSplitPath split(c.path);
        EXPECT_EQ(split.drive, QString());
        EXPECT_EQ(split.dir, c.dir);
        EXPECT_EQ(split.fname, c.fname);
        EXPECT_EQ(split.ext, c.ext);
        EXPECT_EQ(split.drive + split.dir + split.fname + split.ext, c.path);
    }
}

class BrowseForFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("start")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("chosen")));
    }
    QString folder(const char* name) const { return QDir(dir_.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    QWidget owner_;
};

TEST_F(BrowseForFolderTest, OpensAtTheInitialFolderAndReturnsTheConfirmedOne) {
    CBrowseForFolder browser(&owner_, QStringLiteral("Please select output folder"));
    browser.SetInitialFolder(folder("start"));
    QString opened_at, title;
    bool chosen = false;
    const int dialogs = answer_modal_dialogs<QFileDialog>(
        [&] { chosen = browser.SelectFolder(); },
        [&](QFileDialog* dialog) {
            opened_at = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            dialog->setDirectory(folder("chosen"));
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides the override
        });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(opened_at, folder("start"));
    EXPECT_EQ(title, "Please select output folder");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(browser.SelectedFolder, QDir::toNativeSeparators(folder("chosen")));
}

TEST_F(BrowseForFolderTest, CancelKeepsTheFolderItHad) {
    CBrowseForFolder browser(&owner_, QStringLiteral("Please select output folder"));
    browser.SetInitialFolder(folder("start"));
    bool chosen = true;
    answer_modal_dialogs<QFileDialog>([&] { chosen = browser.SelectFolder(); },
                                      [&](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(chosen);
    EXPECT_EQ(browser.SelectedFolder, folder("start"));
}
