#include "ui_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "data_files.h"
#include "string_table.h"

namespace ui_language {

namespace {

// Loads one layer from the file the load step chose, or frees the translator when
// there is none; the application owns an installed translator (its parent).
bool install_layer(QTranslator* translator, bool loaded, Choice* choice) {
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    choice->loaded << translator->filePath();
    return true;
}

}  // namespace

Places InstalledPlaces() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            data_files::Find(QString::fromLatin1(kTranslationsFolder)),
            data_files::Find(QString::fromLatin1(kLanguageFileName))};
}

Choice Install(const QLocale& locale, const Places& places) {
    Choice choice;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return choice;

    // QTranslator tries the locale's UI languages from the most to the least specific
    // (pt_BR before pt), so a Brazilian user gets Brazilian texts when they exist.
    auto* qt_texts = new QTranslator(app);
    install_layer(qt_texts,
                  qt_texts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), places.qt_translations),
                  &choice);

    auto* own_texts = new QTranslator(app);
    install_layer(own_texts,
                  own_texts->load(locale, QStringLiteral("clipvane"), QStringLiteral("_"), places.program_translations),
                  &choice);

    const QString& language_file = places.language_file;
    if (!language_file.isEmpty() && QFileInfo::exists(language_file)) {
        auto* file_texts = new QTranslator(app);
        if (!install_layer(file_texts, file_texts->load(language_file), &choice))
            choice.unusable_language_file = language_file;
    }
    return choice;
}

QString LocalisedDataFile(const QString& name, const QLocale& locale) {
    const QFileInfo info(name);
    for (const QString& language : locale.uiLanguages()) {
        QString code = language;
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE" first, then "de".
        for (const QString& tried : {code, code.section(QLatin1Char('_'), 0, 0)}) {
            const QString path =
                data_files::Find(QString::fromLatin1(kTranslationsFolder) + QLatin1Char('/') + info.completeBaseName() +
                                 QLatin1Char('_') + tried + QLatin1Char('.') + info.suffix());
            if (QFileInfo::exists(path)) return path;
        }
    }
    return data_files::Find(name);
}

QString UnusableLanguageFileMessage(const QString& path) {
    return clipvane_string(strings::kLanguageFileFailed).arg(path);
}

}  // namespace ui_language
