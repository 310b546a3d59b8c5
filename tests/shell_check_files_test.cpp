// The desktop's "Check Files for a Device...": the dialog shows the same verdicts as
// "clipvane-cli check" and follows the device chosen in it.
#include <QComboBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "CDlgCheckFiles.h"
#include "media_fixtures.h"

TEST(ShellCheckFiles, ShowsTheVerdictForTheChosenDevice) {
    const QString file = fixtures::make(
        "ipod_ready.m4v", {"-f",       "lavfi",   "-i",         "testsrc2=size=320x240:rate=30:duration=1",
                           "-f",       "lavfi",   "-i",         "sine=duration=1",
                           "-c:v",     "libx264", "-profile:v", "baseline",
                           "-level",   "1.3",     "-b:v",       "500k",
                           "-maxrate", "768k",    "-bufsize",   "2000k",
                           "-c:a",     "aac",     "-f",         "ipod"});
    ASSERT_FALSE(file.isEmpty());
    CDlgCheckFiles dialog({file}, QStringLiteral("iPod 5G/Classic/Nano 3"));
    EXPECT_TRUE(dialog.report().contains(QStringLiteral("iPod 5G/Classic/Nano 3: plays it")))
        << dialog.report().toStdString();
    EXPECT_FALSE(dialog.report().contains(QStringLiteral("Apple TV")));

    auto* device = dialog.findChild<QComboBox*>(QStringLiteral("CheckDevice"));
    ASSERT_NE(device, nullptr);
    device->setCurrentIndex(0);  // every device
    EXPECT_TRUE(dialog.report().contains(QStringLiteral("Apple TV 4K: plays it"))) << dialog.report().toStdString();
}
