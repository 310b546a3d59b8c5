// The language the program speaks: the user's locale chooses Qt's own translation and
// the program's, a language file overrides both, and one that cannot be loaded is
// reported while the others stay. The shipped translations cover every text the code
// shows, with the same placeholders as the English.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

#include "string_table.h"
#include "ui_language.h"

namespace {

const QString kShipped[] = {"de", "fr", "es", "it", "pt_BR", "ja", "zh_CN"};

QString built_translations() {
    return QStringLiteral(CLIPVANE_BIN_DIR "/translations");
}

// Each test starts and ends with the built-in English texts.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { remove_translators(); }
    void TearDown() override { remove_translators(); }
    static void remove_translators() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    ui_language::Places places(const QString& language_file = QString()) const {
        return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), built_translations(), language_file};
    }
    QStringList loaded_names(const ui_language::Choice& choice) const {
        QStringList names;
        for (const QString& path : choice.loaded) names << QFileInfo(path).fileName();
        return names;
    }
    QTemporaryDir dir_;
};

const char* const kFinished =
    "The process finished successfully.\nYou may add the encoded video to iTunes then sync to your iPod now. "
    "\nEnjoy it!";

}  // namespace

TEST_F(LanguageTest, TheLocaleChoosesQtsAndTheProgramsTranslation) {
    struct Case {
        const char* locale;
        QStringList loaded;
    };
    const Case cases[] = {
        {"de_DE", {"qtbase_de.qm", "clipvane_de.qm"}},       {"fr_CA", {"qtbase_fr.qm", "clipvane_fr.qm"}},
        {"pt_BR", {"qtbase_pt_BR.qm", "clipvane_pt_BR.qm"}}, {"ja_JP", {"qtbase_ja.qm", "clipvane_ja.qm"}},
        {"zh_CN", {"qtbase_zh_CN.qm", "clipvane_zh_CN.qm"}}, {"en_US", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        remove_translators();
        const ui_language::Choice choice = ui_language::Install(QLocale(QString::fromLatin1(c.locale)), places());
        EXPECT_EQ(loaded_names(choice), c.loaded);
        EXPECT_TRUE(choice.unusable_language_file.isEmpty());
        const QString finished = clipvane_string(strings::kFinishedSuccessfully);
        EXPECT_EQ(finished == QString::fromUtf8(kFinished), c.loaded.isEmpty()) << finished.toStdString();
        // Qt's own buttons speak the same language.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        EXPECT_EQ(cancel == QStringLiteral("Cancel"), c.loaded.isEmpty()) << cancel.toStdString();
    }
}

TEST_F(LanguageTest, ALanguageFileOverridesTheLocalesTranslation) {
    ASSERT_TRUE(dir_.isValid());
    const QString language_file = dir_.filePath(QString::fromLatin1(ui_language::kLanguageFileName));
    ASSERT_TRUE(QFile::copy(built_translations() + "/clipvane_fr.qm", language_file));

    ui_language::Install(QLocale(QStringLiteral("fr_FR")), places());
    const QString french = clipvane_string(strings::kFinishedSuccessfully);
    remove_translators();

    const ui_language::Choice choice = ui_language::Install(QLocale(QStringLiteral("de_DE")), places(language_file));
    EXPECT_EQ(loaded_names(choice), (QStringList{"qtbase_de.qm", "clipvane_de.qm", "clipvane.lng"}));
    EXPECT_EQ(clipvane_string(strings::kFinishedSuccessfully), french);
    // What the language file does not hold still comes from the layers below it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST_F(LanguageTest, ALanguageFileThatCannotBeLoadedIsReportedAndTheLocaleStays) {
    ASSERT_TRUE(dir_.isValid());
    const QString language_file = dir_.filePath(QString::fromLatin1(ui_language::kLanguageFileName));
    QFile file(language_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><xml>not a translation</xml>");
    file.close();

    const ui_language::Choice choice = ui_language::Install(QLocale(QStringLiteral("de_DE")), places(language_file));
    EXPECT_EQ(choice.unusable_language_file, language_file);
    EXPECT_EQ(loaded_names(choice), (QStringList{"qtbase_de.qm", "clipvane_de.qm"}));
    EXPECT_NE(clipvane_string(strings::kFinishedSuccessfully), QString::fromUtf8(kFinished));
    const QString message = ui_language::UnusableLanguageFileMessage(language_file);
    EXPECT_TRUE(message.contains(language_file)) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Microsoft"))) << message.toStdString();
}

// The tips come in the user's language where there are tips in it.
TEST(LocalisedDataFile, TheTipsInTheUsersLanguageOrTheEnglishOnes) {
    const struct {
        const char* locale;
        const char* file;
    } cases[] = {{"de_DE", "translations/tips_de.txt"},
                 {"fr_CA", "translations/tips_fr.txt"},
                 {"pt_BR", "translations/tips_pt_BR.txt"},
                 {"zh_CN", "translations/tips_zh_CN.txt"},
                 {"ja_JP", "translations/tips_ja.txt"},
                 {"en_US", "tips.txt"},
                 {"nl_NL", "tips.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString path = ui_language::LocalisedDataFile("tips.txt", QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(path, QStringLiteral(CLIPVANE_BIN_DIR "/") + QString::fromLatin1(c.file));
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

namespace {

struct Message {
    QString context, source, translation, type;
};

std::vector<Message> read_ts(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders a text carries, sorted: Qt's %1..%99 and printf conversions.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|%|[-+ #0]*\\d*(?:\\.\\d+)?(?:l|ll|h)?[dsfuxc])"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    found.sort();
    return found;
}

}  // namespace

// Every text the code shows has a finished translation in every shipped language: the
// translation sources are brought up to date from the code (as scripts/update-translations
// does) in a copy, and nothing in the copy may be left unfinished.
TEST(ShippedTranslations, CoverEveryShownTextWithTheSamePlaceholders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QStringLiteral(CLIPVANE_SOURCE_DIR);
    QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate6"));
    if (lupdate.isEmpty()) lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
    ASSERT_TRUE(QFileInfo(lupdate).isExecutable()) << "lupdate (qt6-l10n-tools) is needed";
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        const QString shipped = root + "/translations/clipvane_" + language + ".ts";
        const QString copy = dir.filePath("clipvane_" + language + ".ts");
        ASSERT_TRUE(QFile::copy(shipped, copy));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QProcess run;
        run.setWorkingDirectory(root);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate, {"-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h", "shell", "jobs",
                            "profiles", "sources", "resources", "cli", "-ts", copy});
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();

        int unfinished = 0;
        for (const Message& m : read_ts(copy)) {
            const std::string where = (m.context + ": " + m.source).toStdString();
            if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty()) {
                ADD_FAILURE() << "no translation: " << where;
                ++unfinished;
                continue;
            }
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source))
                << where << "\n  translated: " << m.translation.toStdString();
        }
        EXPECT_EQ(unfinished, 0) << "run scripts/update-translations and fill in the texts it lists";
    }
}
