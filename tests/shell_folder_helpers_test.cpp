// The folder picker.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CBrowseForFolder.h"
#include "modal_answer.h"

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
