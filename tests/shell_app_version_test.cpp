#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app_version.h"

// The About box shows the build's own name and version; an empty one would mean the
// build lost its definitions.
TEST(AppVersion, NamesTheProductAndADottedVersion) {
    EXPECT_STREQ(app_version::product_name(), "Clipvane Pro");
    EXPECT_TRUE(QString::fromUtf8(app_version::version()).contains(QRegularExpression(R"(^\d+\.\d+\.\d+$)")));
}
