// Which translations the program speaks with, decided once at start-up for both front
// ends. Three layers, the later one winning where it holds a text:
//   1. Qt's own texts (standard buttons, file dialogs) in the user's language, from the
//      system's Qt translations (qtbase_<lang>.qm);
//   2. the program's texts in the user's language, from translations/clipvane_<lang>.qm
//      beside the program or in its installed data folder;
//   3. the language file clipvane.lng (a Qt translation file) in the same places, when
//      there is one: a user's or translator's own texts override both.
// A language file that is there but cannot be loaded is reported (string 4002) and the
// other layers stay.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace ui_language {

inline constexpr char kLanguageFileName[] = "clipvane.lng";
inline constexpr char kTranslationsFolder[] = "translations";

// Where each layer is looked for.
struct Places {
    QString qt_translations;       // folder of qtbase_<lang>.qm
    QString program_translations;  // folder of clipvane_<lang>.qm
    QString language_file;         // path of clipvane.lng
};

// Qt's installed translations, and the program's own files found like its other data
// files. Needs a QCoreApplication.
Places InstalledPlaces();

struct Choice {
    // The files loaded, in the order they were installed (the last one wins).
    QStringList loaded;
    // The language file found but not loadable; empty when there was none or it loaded.
    QString unusable_language_file;
};

// Installs the translators for the locale into the running QCoreApplication (which
// owns them) and says what was loaded.
Choice Install(const QLocale& locale, const Places& places);
inline Choice Install() {
    return Install(QLocale(), InstalledPlaces());
}

// A data file in the user's language: translations/<base>_<lang>.<suffix> beside the
// program or in its data folder (tips.txt -> translations/tips_de.txt), trying the
// locale's languages from the most specific; the file itself when there is none.
QString LocalisedDataFile(const QString& name, const QLocale& locale = QLocale());

// The text of string 4002 for a language file that could not be loaded.
QString UnusableLanguageFileMessage(const QString& path);

}  // namespace ui_language
