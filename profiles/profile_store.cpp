#include "profile_store.h"

#include "data_files.h"
#include "string_table.h"

namespace {

constexpr int kColumnCount = 11;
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
    CppSQLite3Query query;
    try {
        db_.open(data_file_);
        query = db_.execQuery(QString::fromLatin1(kQuery));
        while (!query.eof()) {
            records_.push_back(record_from_row(query));
            query.nextRow();
        }
        query.finalize();
        return 1;
    } catch (const CppSQLite3Exception&) {
        // The user learns only that the data is unusable; SQLite's text would not help.
        messages_.show_message(strings::kProfileDataMissing, clipvane_string(strings::kProfileDataMissing));
        try {
            query.finalize();
        } catch (const CppSQLite3Exception&) {
        }
        return 0;
    }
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
