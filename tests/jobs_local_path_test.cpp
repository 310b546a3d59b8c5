// File names by their bytes: names that are not UTF-8 survive the trip through the
// program's text, show as U+FFFD, and a name Qt has already turned into text is found
// again on disk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "local_path.h"

namespace {

struct NameCase {
    const char* name;
    QByteArray bytes;
    bool kept;      // holds a byte that is not UTF-8
    QString shown;  // as the user sees it
};

class LocalPathNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LocalPathNameTest, BytesSurviveTheTextAndShowAsReplacement) {
    const NameCase& c = GetParam();
    const QString path = local_path::FromBytes(c.bytes);
    EXPECT_EQ(local_path::ToBytes(path), c.bytes);
    EXPECT_EQ(local_path::HasKeptBytes(path), c.kept);
    EXPECT_EQ(local_path::Shown(path), c.shown);
    // Valid UTF-8 is exactly the text Qt makes of it.
    if (!c.kept) {
        EXPECT_EQ(path, QString::fromUtf8(c.bytes));
    }
    // What is shown is valid text, so a name made from it can be written as it reads.
    EXPECT_EQ(QString::fromUtf8(local_path::ToBytes(local_path::Shown(path))), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocalPathNameTest,
    ::testing::Values(NameCase{"Ascii", "/videos/clip.avi", false, "/videos/clip.avi"},
                      NameCase{"Utf8", "/v/Gr\xc3\xbc\xc3\x9f \xe6\x97\xa5\xf0\x9f\x8e\xac.mp4", false,
                               QString::fromUtf8("/v/Gr\xc3\xbc\xc3\x9f \xe6\x97\xa5\xf0\x9f\x8e\xac.mp4")},
                      NameCase{"Latin1Byte", "e\xff.avi", true, QString::fromUtf8("e\xef\xbf\xbd.avi")},
                      NameCase{"StrayContinuation", "a\x80z", true, QString::fromUtf8("a\xef\xbf\xbdz")},
                      NameCase{"CutShort", "x\xe6\x97", true, QString::fromUtf8("x\xef\xbf\xbd\xef\xbf\xbd")},
                      NameCase{"Overlong", "\xc0\xaf", true, QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd")},
                      NameCase{"EncodedSurrogate", "\xed\xb3\xbf", true,
                               QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
                      NameCase{"ReplacementItself", "\xef\xbf\xbd.avi", false, QString::fromUtf8("\xef\xbf\xbd.avi")}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Qt's own folder listing, file dialog and dropped addresses give U+FFFD for the byte.
TEST(LocalPathRecoverTest, FindsTheFileQtNamedWithAReplacement) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray inner = folder + "/d\xfe";
    ASSERT_EQ(mkdir(inner.constData(), 0700), 0);
    const QByteArray file = inner + "/e\xff.avi";
    ASSERT_GE(close(open(file.constData(), O_CREAT | O_WRONLY, 0600)), 0);

    const QString as_qt_sees_it = QDir(dir.path()).filePath(QString::fromUtf8("d\xef\xbf\xbd/e\xef\xbf\xbd.avi"));
    const QString found = local_path::Recover(as_qt_sees_it);
    EXPECT_EQ(local_path::ToBytes(found), file);
    EXPECT_TRUE(local_path::Exists(found));
    EXPECT_FALSE(local_path::Exists(as_qt_sees_it));

    // Two names that read the same: nothing is guessed.
    ASSERT_GE(close(open((inner + "/e\xfe.avi").constData(), O_CREAT | O_WRONLY, 0600)), 0);
    EXPECT_EQ(local_path::Recover(as_qt_sees_it), as_qt_sees_it);
    // A path that is there, or holds no replacement, is left as it is.
    const QString plain = dir.filePath(QStringLiteral("missing.avi"));
    EXPECT_EQ(local_path::Recover(plain), plain);

    // Missing means the system says nothing is there, not that it cannot look.
    EXPECT_TRUE(local_path::IsMissing(plain));
    EXPECT_TRUE(local_path::IsMissing(found + QStringLiteral("/below.avi")));  // a file as a folder
    EXPECT_FALSE(local_path::IsMissing(found));
    EXPECT_FALSE(local_path::IsMissing(dir.filePath(QString(300, QLatin1Char('n')))));  // name too long
}

}  // namespace
