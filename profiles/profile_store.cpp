#include "profile_store.h"

#include <QDir>
#include <QFileInfo>

#include "data_files.h"
#include "string_table.h"

namespace {

constexpr int kColumnCount = 11;
// SQLite's full check of the file: one row "ok", or rows that describe the damage.
constexpr char kIntegrityCheck[] = "pragma integrity_check";
// Characters in front of a stored profile name that only order the rows.
constexpr int kOrderPrefixLength = 2;

ProfileRecord record_from_row(const CppSQLite3Query& query) {
    QString columns[kColumnCount];
    for (int i = 0; i < kColumnCount; ++i) columns[i] = query.getStringField(i, QString());
    return ProfileRecord{columns[0], columns[1].mid(kOrderPrefixLength),
                         columns[2], columns[3],
                         columns[4], columns[5],
                         columns[6], columns[7],
                         columns[8], columns[9],
                         columns[10]};
}

// Takes the element's star off and makes it the default.
void add_choice(QString element, OptionList& list) {
    if (element.endsWith(QLatin1Char('*'))) {
        element.chop(1);
        list.default_choice = element;
    }
    list.choices << element;
}

}  // namespace

CProfileStore::CProfileStore(ProfileMessages& messages, const QString& data_file)
    : messages_(messages), data_file_(data_file) {
    Load();
}

CProfileStore::~CProfileStore() {
    try {
        db_.close();
    } catch (const CppSQLite3Exception&) {
        // Nothing was written, so a failing close loses nothing.
    }
}

QString CProfileStore::default_data_file() {
    return data_files::Find(QStringLiteral("ipodprof.dat"));
}

int CProfileStore::Load() {
    records_.clear();
    cursor_ = kNoCursor;
    problem_ = LoadProblem::None;
    // SQLite would create an empty database where nothing is, and wait on a pipe: only a
    // regular file is opened.
    const QFileInfo file(data_file_);
    if (!file.exists() && !file.isSymLink()) return fail(LoadProblem::Missing);
    if (!file.isFile()) return fail(LoadProblem::Damaged);
    CppSQLite3Query query;
    try {
        db_.open(data_file_);
        // Damage anywhere in the file, not only in the pages the query below happens to
        // read, makes the whole catalogue suspect.
        {
            CppSQLite3Query check = db_.execQuery(QString::fromLatin1(kIntegrityCheck));
            if (check.eof() || check.getStringField(0) != QLatin1String("ok")) return fail(LoadProblem::Damaged);
        }
        query = db_.execQuery(QString::fromLatin1(kQuery));
        while (!query.eof()) {
            records_.push_back(record_from_row(query));
            query.nextRow();
        }
        query.finalize();
        return 1;
    } catch (const CppSQLite3Exception&) {
        try {
            query.finalize();
        } catch (const CppSQLite3Exception&) {
        }
        return fail(LoadProblem::Damaged);
    }
}

int CProfileStore::fail(LoadProblem problem) {
    problem_ = problem;
    // The user learns what is wrong with which file; SQLite's own text would not help.
    const int id = problem == LoadProblem::Missing ? strings::kProfileDataMissing : strings::kProfileDataDamaged;
    messages_.show_message(id, clipvane_string(id) + QLatin1Char('\n') + QDir::toNativeSeparators(data_file_));
    return 0;
}

const ProfileRecord* CProfileStore::First() {
    cursor_ = 0;
    return records_.empty() ? nullptr : &records_[cursor_];
}

const ProfileRecord* CProfileStore::Next() {
    if (cursor_ == kNoCursor || cursor_ >= records_.size()) return nullptr;
    ++cursor_;
    return cursor_ < records_.size() ? &records_[cursor_] : nullptr;
}

OptionList CProfileStore::ParseOptionList(const QString& text) {
    OptionList list;
    QString rest = text;
    for (;;) {
        const qsizetype separator = rest.indexOf(QLatin1Char(';'));
        if (separator <= 0) break;
        add_choice(rest.left(separator), list);
        rest = rest.mid(separator + 1);
    }
    add_choice(rest, list);
    return list;
}
