// The profile catalogue: option lists, loading good and bad profile files, row order,
// and the database layer's error texts.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "cppsqlite3.h"
#include "profile_store.h"
#include "string_table.h"

namespace {

struct RecordingMessages : ProfileMessages {
    std::vector<std::pair<int, QString>> shown;
    void show_message(int string_id, const QString& text) override { shown.emplace_back(string_id, text); }
};

using Row = std::vector<std::optional<QString>>;  // one value per column; nullopt stores NULL

const char kCreateTable[] =
    "create table t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, "
    "a_codec, a_channel, a_bitrate, a_rate)";

void write_database(const QString& path, const QString& create, const std::vector<Row>& rows) {
    CppSQLite3DB db;
    db.open(path);
    db.execDML(create);
    db.execDML(QStringLiteral("begin"));
    for (const Row& row : rows) {
        QString sql = QStringLiteral("insert into t_profile values (?");
        for (std::size_t i = 1; i < row.size(); ++i) sql += QStringLiteral(",?");
        CppSQLite3Statement insert = db.compileStatement(sql + QLatin1Char(')'));
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i])
                insert.bind(static_cast<int>(i) + 1, *row[i]);
            else
                insert.bindNull(static_cast<int>(i) + 1);
        }
        insert.execDML();
    }
    db.execDML(QStringLiteral("commit"));
}

Row profile_row(const QString& device, const QString& stored_name) {
    Row row{device, stored_name};
    for (const char* list : {"Video*", "MPEG4*", "320x240*", "1200*", "29.97*", "AAC*", "Stereo*", "160*", "48000*"})
        row.push_back(QString::fromLatin1(list));
    return row;
}

std::vector<std::pair<QString, QString>> walk(CProfileStore& store) {
    std::vector<std::pair<QString, QString>> names;
    for (const ProfileRecord* record = store.First(); record != nullptr; record = store.Next())
        names.emplace_back(record->t_name, record->m_name);
    return names;
}

// ---------------------------------------------------------------------------------------

struct OptionListCase {
    const char* text;
    QStringList choices;
    const char* default_choice;
};

class ParseOptionListTest : public ::testing::TestWithParam<OptionListCase> {};

TEST_P(ParseOptionListTest, SplitsChoicesAndFindsTheStarredDefault) {
    const OptionListCase& c = GetParam();
    const OptionList list = CProfileStore::ParseOptionList(QString::fromUtf8(c.text));
    EXPECT_EQ(list.choices, c.choices);
    EXPECT_EQ(list.default_choice, QString::fromUtf8(c.default_choice));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ParseOptionListTest,
    ::testing::Values(OptionListCase{"Music;Video*", {"Music", "Video"}, "Video"},
                      OptionListCase{"Video", {"Video"}, ""},
                      OptionListCase{"Music*;Video*", {"Music", "Video"}, "Video"},  // the last star wins
                      OptionListCase{"128;160*;192", {"128", "160", "192"}, "160"},
                      OptionListCase{"Mono;Stereo;", {"Mono", "Stereo", ""}, ""},  // trailing separator
                      OptionListCase{"", {""}, ""},
                      OptionListCase{";Music;Video*", {";Music;Video"}, ";Music;Video"},  // leading separator
                      OptionListCase{"H264;;MPEG4", {"H264", ";MPEG4"}, ""},  // an empty item ends the split
                      OptionListCase{"1200**", {"1200*"}, "1200*"},           // only one star comes off
                      OptionListCase{"Gerät*;Ton", {"Gerät", "Ton"}, "Gerät"}));

// ---------------------------------------------------------------------------------------

struct BadFileCase {
    const char* name;
    void (*make)(const QString& path);
    int message_id;  // 133 when no file is there, 4301 when it cannot be read
};

class UnusableProfileFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(UnusableProfileFileTest, SaysOnceWhetherTheFileIsMissingOrDamagedWithItsPathAndStaysEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ipodprof.dat"));
    GetParam().make(path);

    RecordingMessages messages;
    CProfileStore store(messages, path);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, GetParam().message_id);
    const bool missing = GetParam().message_id == strings::kProfileDataMissing;
    EXPECT_EQ(messages.shown[0].second,
              (missing ? QStringLiteral("Can not found profile data file, program may not install correctly.")
                       : QStringLiteral("The profile data file is damaged and cannot be read, program may not "
                                        "install correctly:")) +
                  QLatin1Char('\n') + path);
    EXPECT_EQ(store.problem(), missing ? CProfileStore::LoadProblem::Missing : CProfileStore::LoadProblem::Damaged);
    EXPECT_EQ(store.First(), nullptr);
    EXPECT_EQ(store.Next(), nullptr);
    EXPECT_EQ(store.Load(), 0);
    // Looking for the file leaves nothing behind where there was nothing.
    if (missing) {
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

// A catalogue keyed like the installed one whose row has one byte of its device name
// changed, and its index not: the query reads the row without complaint (it would list
// a device that does not exist); only SQLite's integrity check sees the damage.
void damage_a_row(const QString& path) {
    write_database(path,
                   QStringLiteral("create table t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, "
                                  "v_framerate, a_codec, a_channel, a_bitrate, a_rate, primary key (t_name, m_name))"),
                   {profile_row("DeviceQ", "00Normal")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // A database made through the UTF-16 open keeps its text in UTF-16. The table's page
    // comes before its index's.
    const QString name = QStringLiteral("DeviceQ");
    const QByteArray stored(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    const qsizetype at = bytes.indexOf(stored);
    ASSERT_GE(at, 0);
    ASSERT_GT(bytes.indexOf(stored, at + 1), at) << "the index holds the name too";
    bytes[at + stored.size() - 2] = 'R';
    file.seek(0);
    file.write(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableProfileFileTest,
    ::testing::Values(BadFileCase{"Missing", [](const QString&) {}, strings::kProfileDataMissing},
                      BadFileCase{"Empty",
                                  [](const QString& path) {
                                      QFile file(path);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                  },
                                  strings::kProfileDataDamaged},
                      BadFileCase{"RandomBytes",
                                  [](const QString& path) {
                                      std::mt19937 generator(133);
                                      QByteArray bytes(8192, '\0');
                                      for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
                                      QFile file(path);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                      file.write(bytes);
                                  },
                                  strings::kProfileDataDamaged},
                      BadFileCase{"TruncatedDatabase",
                                  [](const QString& path) {
                                      write_database(path, QString::fromLatin1(kCreateTable),
                                                     {profile_row("iPod", "00Normal")});
                                      QFile file(path);
                                      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                      file.resize(1000);  // the header promises pages that are gone
                                  },
                                  strings::kProfileDataDamaged},
                      BadFileCase{"RowDisagreesWithItsIndex", damage_a_row, strings::kProfileDataDamaged},
                      BadFileCase{"OtherTable",
                                  [](const QString& path) {
                                      write_database(path, QStringLiteral("create table profiles (t_name, m_name)"),
                                                     {});
                                  },
                                  strings::kProfileDataDamaged},
                      BadFileCase{"MissingColumn",
                                  [](const QString& path) {
                                      write_database(
                                          path,
                                          QStringLiteral("create table t_profile (t_name, m_name, format, v_codec, "
                                                         "v_size, v_bitrate, v_framerate, a_codec, a_channel, "
                                                         "a_bitrate)"),
                                          {});
                                  },
                                  strings::kProfileDataDamaged},
                      BadFileCase{"FolderInItsPlace", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                  strings::kProfileDataDamaged}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST(ProfileStoreTest, EmptyTableIsAnEmptyCatalogueWithoutMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ipodprof.dat"));
    write_database(path, QString::fromLatin1(kCreateTable), {});

    RecordingMessages messages;
    CProfileStore store(messages, path);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(store.First(), nullptr);
    EXPECT_EQ(store.Load(), 1);
}

TEST(ProfileStoreTest, RecordsComeByDeviceThenStoredProfileNameWithPrefixDropped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ipodprof.dat"));
    Row with_null = profile_row("iPod", "A");  // shorter than the ordering prefix
    with_null[3] = std::nullopt;               // v_codec NULL
    write_database(path, QString::fromLatin1(kCreateTable),
                   {profile_row("iPod", "01Alpha"), profile_row("iPod", "00Zulu"), profile_row("Apple TV", "05HD"),
                    with_null, profile_row("iPhone", "00Gerät ü")});

    RecordingMessages messages;
    CProfileStore store(messages, path);

    EXPECT_TRUE(messages.shown.empty());
    // Binary text order: upper case sorts before lower case, "A" before "00".
    const std::vector<std::pair<QString, QString>> expected{
        {"Apple TV", "HD"}, {"iPhone", "Gerät ü"}, {"iPod", "Zulu"}, {"iPod", "Alpha"}, {"iPod", ""}};
    EXPECT_EQ(walk(store), expected);
    // Every walk restarts at the first record.
    EXPECT_EQ(walk(store), expected);

    const ProfileRecord& last = store.records().back();
    EXPECT_EQ(last.v_codec, QString());
    EXPECT_EQ(CProfileStore::ParseOptionList(last.v_codec).choices, QStringList{QString()});
    const ProfileRecord& zulu = store.records()[2];
    EXPECT_EQ(zulu, (ProfileRecord{"iPod", "Zulu", "Video*", "MPEG4*", "320x240*", "1200*", "29.97*", "AAC*", "Stereo*",
                                   "160*", "48000*"}));
}

TEST(ProfileStoreTest, NumbersStoredAsNumbersReadAsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ipodprof.dat"));
    write_database(path, QString::fromLatin1(kCreateTable), {});
    {
        CppSQLite3DB db;
        db.open(path);
        db.execDML(QStringLiteral(
            "insert into t_profile values ('iPod', '00Normal', 'Video', 'MPEG4', '320x240', 1200, 29.97, "
            "'AAC', 'Stereo', 160, 48000)"));
    }
    RecordingMessages messages;
    CProfileStore store(messages, path);
    ASSERT_NE(store.First(), nullptr);
    EXPECT_EQ(store.First()->v_bitrate, QStringLiteral("1200"));
    EXPECT_EQ(store.First()->v_framerate, QStringLiteral("29.97"));
    EXPECT_EQ(store.First()->a_rate, QStringLiteral("48000"));
}

// ---------------------------------------------------------------------------------------

TEST(CppSQLite3Test, ErrorsCarryTheCodeNameCodeAndText) {
    struct Case {
        int code;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {1, "no such table: t_profile", "SQLITE_ERROR[1]: no such table: t_profile"},
        {14, "unable to open database file", "SQLITE_CANTOPEN[14]: unable to open database file"},
        {17, "", "SQLITE_SCHEMA[17]: "},
        {101, "", "SQLITE_DONE[101]: "},
        {26, "file is not a database", "UNKNOWN_ERROR[26]: file is not a database"},
        {1000, "Database not open", "CPPSQLITE_ERROR[1000]: Database not open"},
    };
    for (const Case& c : cases) {
        const CppSQLite3Exception error(c.code, QString::fromLatin1(c.text));
        const CppSQLite3Exception copy = error;
        EXPECT_EQ(copy.errorCode(), c.code);
        EXPECT_EQ(copy.errorMessage(), QString::fromLatin1(c.expected));
        EXPECT_STREQ(copy.what(), c.expected);
    }
}

TEST(CppSQLite3Test, MisuseThrowsTheWrapperError) {
    auto message_of = [](auto&& call) {
        try {
            call();
        } catch (const CppSQLite3Exception& error) {
            EXPECT_EQ(error.errorCode(), CppSQLite3Exception::kWrapperError);
            return error.errorMessage();
        }
        return QStringLiteral("nothing thrown");
    };
    CppSQLite3DB closed;
    EXPECT_EQ(message_of([&] { closed.execQuery(QStringLiteral("select 1")); }),
              QStringLiteral("CPPSQLITE_ERROR[1000]: Database not open"));

    QTemporaryDir dir;
    CppSQLite3DB db;
    db.open(dir.filePath(QStringLiteral("a.db")));
    CppSQLite3Query query = db.execQuery(QStringLiteral("select 'a', NULL"));
    EXPECT_EQ(query.getStringField(1, QStringLiteral("none")), QStringLiteral("none"));
    for (int field : {-1, 2}) {
        EXPECT_EQ(message_of([&] { query.getStringField(field); }),
                  QStringLiteral("CPPSQLITE_ERROR[1000]: Invalid field index requested"));
    }
    // Moving a query hands its statement over; the source is left without one.
    CppSQLite3Query moved = std::move(query);
    EXPECT_EQ(moved.getStringField(0), QStringLiteral("a"));
    EXPECT_EQ(message_of([&] { query.eof(); }), QStringLiteral("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));
    moved.nextRow();
    EXPECT_TRUE(moved.eof());
}

}  // namespace
