#include "local_path.h"

#include <QDir>
#include <QStringList>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

namespace local_path {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;  // a kept byte b (0x80..0xFF) is U+DC00 + b
constexpr char16_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 character at bytes[i], or 0 when no valid character starts
// there (a stray continuation byte, an overlong form, an encoded surrogate, a value
// above U+10FFFF, a character cut short).
int character_length(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (int k = 2; k < length; ++k) {
        if (!is_continuation(at(i + k))) return 0;
    }
    return length;
}

bool is_kept_byte(char16_t unit) {
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

void append_utf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The one entry of folder whose shown name is `shown`, or an empty text.
QString entry_shown_as(const QString& folder, const QString& shown) {
    DIR* dir = opendir(ToBytes(folder).constData());
    if (dir == nullptr) return QString();
    QString found;
    int matches = 0;
    while (const dirent* entry = readdir(dir)) {
        const QString name = FromBytes(QByteArray(entry->d_name));
        if (Shown(name) == shown) {
            found = name;
            ++matches;
        }
    }
    closedir(dir);
    return matches == 1 ? found : QString();
}

}  // namespace

QString FromBytes(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = character_length(bytes, i);
        if (length == 0) {
            path += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return path;
}

QByteArray ToBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode())) {
            append_utf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (is_kept_byte(unit)) {
            bytes += static_cast<char>(unit - kKeptByteBase);
        } else if (QChar::isSurrogate(unit)) {
            append_utf8(bytes, kReplacement);
        } else {
            append_utf8(bytes, unit);
        }
    }
    return bytes;
}

bool HasKeptBytes(const QString& path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode()))
            ++i;
        else if (is_kept_byte(unit))
            return true;
    }
    return false;
}

QString Shown(const QString& path) {
    if (!HasKeptBytes(path)) return path;
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t unit = shown[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < shown.size() && QChar::isLowSurrogate(shown[i + 1].unicode()))
            ++i;
        else if (is_kept_byte(unit))
            shown[i] = QChar(kReplacement);
    }
    return shown;
}

QString CurrentFolder() {
    char* folder = getcwd(nullptr, 0);
    if (folder == nullptr) return QDir::currentPath();
    const QString path = FromBytes(QByteArray(folder));
    std::free(folder);
    return path;
}

bool Exists(const QString& path) {
    struct stat status;
    return !path.isEmpty() && stat(ToBytes(path).constData(), &status) == 0;
}

bool IsMissing(const QString& path) {
    struct stat status;
    if (path.isEmpty() || stat(ToBytes(path).constData(), &status) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

QString Recover(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')) || !path.contains(QChar(kReplacement)) || Exists(path)) return path;
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString found;
    for (const QString& name : names) {
        const QString folder = found.isEmpty() ? QStringLiteral("/") : found;
        QString next = found + QLatin1Char('/') + name;
        if (!Exists(next) && name.contains(QChar(kReplacement))) {
            const QString entry = entry_shown_as(folder, name);
            if (entry.isEmpty()) return path;
            next = found + QLatin1Char('/') + entry;
        }
        found = next;
    }
    return Exists(found) ? found : path;
}

}  // namespace local_path
