// The DVD information-file reader: on a disc authored at test time with dvdauthor and
// read back with lsdvd, and on hand-built files with the shapes damaged discs show.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QXmlStreamReader>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "ifo.h"
#include "media_fixtures.h"

namespace {

// ---- Hand-built files ---------------------------------------------------------

struct AudioAttributes {
    int coding = 0;
    int language_type = 1;
    int application = 0;
    char letters[2] = {'e', 'n'};
    int extension = 0;
};

// A file image written big-endian; it grows to cover whatever is written and ends
// exactly there, so a read past the last field leaves the loaded buffer.
class Image {
public:
    explicit Image(const char* magic) : bytes_(12) { std::memcpy(bytes_.data(), magic, 12); }

    Image& u8(size_t at, uint32_t v) {
        if (bytes_.size() < at + 1) bytes_.resize(at + 1);
        bytes_[at] = static_cast<uint8_t>(v);
        return *this;
    }
    Image& u16(size_t at, uint32_t v) { return u8(at, v >> 8).u8(at + 1, v); }
    Image& u32(size_t at, uint32_t v) { return u16(at, v >> 16).u16(at + 2, v); }
    Image& audio(size_t at, const AudioAttributes& a) {
        u8(at, (a.coding << 5) | (a.language_type << 2) | a.application);
        u8(at + 2, a.letters[0]).u8(at + 3, a.letters[1]);
        return u8(at + 5, a.extension).u8(at + 7, 0);
    }
    Image& truncate(size_t size) {
        bytes_.resize(size);
        return *this;
    }
    size_t size() const { return bytes_.size(); }
    QByteArray bytes() const {
        return QByteArray(reinterpret_cast<const char*>(bytes_.data()), static_cast<qsizetype>(bytes_.size()));
    }

    QString save(const QString& name) const {
        const QString path = fixtures::work_dir() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) ADD_FAILURE() << "cannot write " << path.toStdString();
        f.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<qint64>(bytes_.size()));
        return path;
    }

private:
    std::vector<uint8_t> bytes_;
};

AudioAttributes coded(char a, char b) {
    AudioAttributes attributes;
    attributes.letters[0] = a;
    attributes.letters[1] = b;
    return attributes;
}

// A VMG whose title-set attribute table (sector 1) holds one title set with m menu and
// t title audio streams. Menu stream k is coded "m<k>", title stream k "t<k>"; the VMG's
// own menu streams are "v<k>".
constexpr size_t kTitleSetTable = 2048;
constexpr size_t kTitleSetRecord = kTitleSetTable + 0x10;

Image vmg(int m, int t, int vmg_menu_streams = 0) {
    Image image("DVDVIDEO-VMG");
    image.u32(0x0D0, 1).u16(0x102, vmg_menu_streams);
    for (int k = 0; k < vmg_menu_streams; ++k) image.audio(0x104 + 8 * k, coded('v', '0' + k));
    image.u16(kTitleSetTable, 1).u32(kTitleSetTable + 8, kTitleSetRecord - kTitleSetTable);
    image.u16(kTitleSetRecord + 0x0A, m).u16(kTitleSetRecord + 0x10A, t);
    for (int k = 0; k < m; ++k) image.audio(kTitleSetRecord + 0x0C + 8 * k, coded('m', '0' + k));
    for (int k = 0; k < t; ++k) image.audio(kTitleSetRecord + 0x10C + 8 * k, coded('t', '0' + k));
    return image;
}

// One program chain: per audio stream k its stream number, or -1 when not available.
struct Chain {
    std::vector<int> streams;
    uint32_t first_sector = 0;
};

constexpr size_t kChainBytes = 0xEC + 24;  // header, then the first cell playback entry

// Writes a program-chain table at `table` with its chains right after the entries.
void put_chain_table(Image& image, size_t table, const std::vector<Chain>& chains) {
    image.u16(table, static_cast<uint32_t>(chains.size()));
    const size_t first_chain = 8 + 8 * chains.size();
    for (size_t i = 0; i < chains.size(); ++i) {
        const size_t offset = first_chain + i * kChainBytes;
        image.u32(table + 8 + 8 * i, 0x81000000).u32(table + 8 + 8 * i + 4, static_cast<uint32_t>(offset));
        const size_t chain = table + offset;
        for (size_t k = 0; k < chains[i].streams.size(); ++k)
            if (chains[i].streams[k] >= 0) image.u16(chain + 0x0C + 2 * k, (0x80 | chains[i].streams[k]) << 8);
        image.u16(chain + 0xE8, 0xEC).u32(chain + 0xEC + 8, chains[i].first_sector);
    }
}

// A VTS with title chains (table at sector 1) whose title audio streams have the given
// coding modes.
Image vts(const std::vector<int>& codings, const std::vector<Chain>& chains) {
    Image image("DVDVIDEO-VTS");
    image.u32(0x0CC, 1).u16(0x202, static_cast<uint32_t>(codings.size()));
    for (size_t k = 0; k < codings.size(); ++k) {
        AudioAttributes a;
        a.coding = codings[k];
        image.audio(0x204 + 8 * k, a);
    }
    put_chain_table(image, 2048, chains);
    return image;
}

int ac3_id(int n) {
    return 0x80 + n;
}

std::vector<int> ids_of(const PgcStreamRecord& r) {
    std::vector<int> ids;
    for (int k = 0; k < 8; ++k) ids.push_back(r.audio_available[k] ? r.audio_stream_id[k] : -1);
    return ids;
}

// Stream ids of record 0 (-1 where not available), or {} when the list is empty.
std::vector<int> first_record_ids(const IFO& reader) {
    const auto& records = reader.GetPgcStreamRecords(IFO::kTitleDomain);
    return records.empty() ? std::vector<int>{} : ids_of(records[0]);
}

struct Answer {
    int result;
    std::string code;
    std::string text;
};

Answer ask(const IFO& reader, int title_set, int k, int capacity = 255) {
    char code[3] = {'x', 'x', 'x'};
    char text[255];
    std::memset(text, 'x', sizeof text);
    const int result = reader.GetAudioAttributes(title_set, k, code, text, capacity);
    return {result, std::string(code, strnlen(code, 3)), std::string(text, strnlen(text, sizeof text))};
}

// ---- Audio attributes -----------------------------------------------------------

TEST(IfoAudioAttributes, CodeAndTextFromTheAttributeBytes) {
    struct Case {
        const char* name;
        AudioAttributes attributes;
        int capacity;
        Answer expected;
    };
    auto make = [](int language_type, char a, char b, int application, int extension) {
        AudioAttributes x = coded(a, b);
        x.language_type = language_type;
        x.application = application;
        x.extension = extension;
        return x;
    };
    const std::vector<Case> cases = {
        {"surround director", make(1, 'f', 'r', 2, 3), 255, {29, "fr", " surround director's comments"}},
        {"fits exactly", make(1, 'f', 'r', 2, 3), 33, {29, "fr", " surround director's comments"}},
        {"one byte short", make(1, 'f', 'r', 2, 3), 32, {-2, "fr", ""}},
        {"karaoke impaired", make(1, 'e', 'n', 1, 2), 255, {30, "en", " karaoke for visually impaired"}},
        {"alternate comments", make(1, 'd', 'e', 0, 4), 255, {30, "de", " alternate director's comments"}},
        {"no language type", make(0, 'f', 'r', 0, 0), 255, {0, "", ""}},
        {"language type 2", make(2, 'f', 'r', 0, 0), 255, {0, "", ""}},
        {"unnamed mode and extension", make(1, 'j', 'a', 3, 5), 255, {0, "ja", ""}},
        {"normal content", make(1, 'j', 'a', 0, 1), 255, {0, "ja", ""}},
        {"empty text needs 4 bytes", make(1, 'j', 'a', 0, 0), 4, {0, "ja", ""}},
        {"empty text in 3 bytes", make(1, 'j', 'a', 0, 0), 3, {-2, "ja", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image image("DVDVIDEO-VMG");
        image.u16(0x102, 1).audio(0x104, c.attributes);
        IFO reader;
        reader.Load(image.save("attributes.ifo"));
        const Answer got = ask(reader, 0, 0, c.capacity);
        EXPECT_EQ(got.result, c.expected.result);
        EXPECT_EQ(got.code, c.expected.code);
        EXPECT_EQ(got.text, c.expected.text);
    }
}

TEST(IfoAudioAttributes, StreamIndexAddressesMenuOrTitleStreams) {
    struct Case {
        int m, t, vmg_menu, title_set, k;
        const char* expected;  // code of the attributes used, nullptr for -1
    };
    const std::vector<Case> cases = {
        // One menu stream: the index runs over the title streams only.
        {1, 3, 0, 1, 0, "t0"},
        {1, 3, 0, 1, 1, "t1"},
        {1, 3, 0, 1, 2, "t2"},
        {1, 3, 0, 1, 3, nullptr},
        // Two or more: menu streams first, then the title streams.
        {2, 2, 0, 1, 0, "m0"},
        {2, 2, 0, 1, 1, "m1"},
        {2, 2, 0, 1, 2, "t0"},
        {2, 2, 0, 1, 3, "t1"},
        {2, 2, 0, 1, 4, nullptr},
        {0, 2, 0, 1, 1, "t1"},
        {0, 0, 0, 1, 0, nullptr},
        // Title set 0 is the video manager's own menu.
        {1, 1, 2, 0, 1, "v1"},
        {1, 1, 2, 0, 2, nullptr},
        // Negative numbers and a title set the table does not hold.
        {1, 1, 1, -1, 0, nullptr},
        {1, 1, 1, 0, -1, nullptr},
        {2, 2, 0, 1, -1, nullptr},
        {1, 1, 0, 2, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "m=" << c.m << " t=" << c.t << " n=" << c.title_set << " k=" << c.k);
        IFO reader;
        reader.Load(vmg(c.m, c.t, c.vmg_menu).save("addressing.ifo"));
        ASSERT_EQ(reader.ifo_kind(), IFO::kKindVmg);
        const Answer got = ask(reader, c.title_set, c.k);
        EXPECT_EQ(got.result, c.expected ? 0 : -1);
        EXPECT_EQ(got.code, c.expected ? c.expected : "");
    }
}

// Every case must answer -1 from the bytes inside the file (the sanitizer build catches
// any read past them).
TEST(IfoAudioAttributes, DamagedVideoManagerGivesNoEntry) {
    struct Case {
        const char* name;
        std::function<QString()> file;
        int title_set, k;
        int kind;
        const char* expected = nullptr;  // code when an entry is still found
    };
    const std::vector<Case> cases = {
        {"missing file", [] { return fixtures::work_dir() + "/no-such/VIDEO_TS.IFO"; }, 1, 0, IFO::kKindNone},
        {"empty file", [] { return Image("DVDVIDEO-VMG").truncate(0).save("e.ifo"); }, 0, 0, IFO::kKindNone},
        {"magic cut short", [] { return Image("DVDVIDEO-VMG").truncate(11).save("e.ifo"); }, 0, 0, IFO::kKindNone},
        {"wrong magic",
         [] {
             Image image = vmg(1, 1, 1);
             image.u8(11, 'X');
             return image.save("e.ifo");
         },
         1, 0, IFO::kKindNone},
        {"a title set file",
         [] {
             return vts({0}, {{{0}, 1}}).save("e.ifo");
         },
         1, 0, IFO::kKindVts},
        {"magic only", [] { return Image("DVDVIDEO-VMG").save("e.ifo"); }, 1, 0, IFO::kKindVmg},
        {"magic only, own menu", [] { return Image("DVDVIDEO-VMG").save("e.ifo"); }, 0, 0, IFO::kKindVmg},
        {"own menu count beyond the file",
         [] { return Image("DVDVIDEO-VMG").u16(0x102, 0xFFFF).u8(0x200, 0).save("e.ifo"); }, 0, 40, IFO::kKindVmg},
        {"no attribute table", [] { return vmg(1, 2).u32(0x0D0, 0).save("e.ifo"); }, 1, 0, IFO::kKindVmg},
        {"attribute table beyond the file", [] { return vmg(1, 2).u32(0x0D0, 0x100).save("e.ifo"); }, 1, 0,
         IFO::kKindVmg},
        {"no title sets", [] { return vmg(1, 2).u16(kTitleSetTable, 0).save("e.ifo"); }, 1, 0, IFO::kKindVmg},
        {"title set count beyond the entries", [] { return vmg(1, 2).u16(kTitleSetTable, 0xFFFF).save("e.ifo"); }, 5000,
         0, IFO::kKindVmg},
        {"record beyond the file", [] { return vmg(1, 2).u32(kTitleSetTable + 8, 0x7FFFFFF0).save("e.ifo"); }, 1, 0,
         IFO::kKindVmg},
        // Table start + offset is not cut to 32 bits, which would land back inside the file.
        {"record offset 0xFFFFFFFF", [] { return vmg(1, 2).u32(kTitleSetTable + 8, 0xFFFFFFFF).save("e.ifo"); }, 1, 0,
         IFO::kKindVmg},
        {"record cut before its title count", [] { return vmg(1, 2).truncate(kTitleSetRecord + 0x10B).save("e.ifo"); },
         1, 0, IFO::kKindVmg},
        {"attributes cut short", [] { return vmg(1, 2).truncate(kTitleSetRecord + 0x10C + 8 + 5).save("e.ifo"); }, 1, 1,
         IFO::kKindVmg},
        {"menu count far beyond the file", [] { return vmg(1, 2).u16(kTitleSetRecord + 0x0A, 0xFFFF).save("e.ifo"); },
         1, 5000, IFO::kKindVmg},
        // The sector pointer is multiplied in 32 bits: 0x200001 sectors land on sector 1.
        {"pointer product wraps", [] { return vmg(1, 2).u32(0x0D0, 0x200001).save("e.ifo"); }, 1, 1, IFO::kKindVmg,
         "t1"},
        {"attributes end the file", [] { return vmg(1, 2).save("e.ifo"); }, 1, 1, IFO::kKindVmg, "t1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IFO reader;
        EXPECT_EQ(reader.Load(c.file()), 1);
        EXPECT_EQ(reader.ifo_kind(), c.kind);
        const Answer got = ask(reader, c.title_set, c.k);
        EXPECT_EQ(got.result, c.expected ? 0 : -1);
        EXPECT_EQ(got.code, c.expected ? c.expected : "");
        EXPECT_EQ(got.text, "");
    }
}

// ---- Program-chain stream lists -------------------------------------------------

TEST(IfoPgcStreams, StreamIdFollowsTheCodingMode) {
    struct Stream {
        int coding, number, id;
    };
    const std::vector<Stream> streams = {
        {0, 1, 0x81},  // AC-3
        {6, 0, 0x88},  // DTS
        {2, 2, 0xC2},  // MPEG-1
        {3, 3, 0xC3},  // MPEG-2 extended
        {4, 4, 0xA4},  // LPCM
        {7, 5, 0x85}, {1, 6, 0x06}, {5, 7, 0x07},
    };
    std::vector<int> codings, numbers, expected;
    for (const auto& s : streams) {
        codings.push_back(s.coding);
        numbers.push_back(s.number);
        expected.push_back(s.id);
    }
    IFO reader;
    reader.Load(vts(codings, {{numbers, 1}}).save("codings.ifo"));
    ASSERT_EQ(reader.ifo_kind(), IFO::kKindVts);
    ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 1);
    EXPECT_EQ(first_record_ids(reader), expected);
}

TEST(IfoPgcStreams, ChainsAreListedByFirstSectorAndMenusUseTheLastLanguageUnit) {
    // Chain i carries AC-3 stream number i, so a record's first id names its chain.
    const auto chain = [](int i, uint32_t sector) { return Chain{{i, -1, 7}, sector}; };
    struct Case {
        const char* name;
        std::function<Image()> image;
        int domain;
        std::vector<int> first_ids;  // first stream id of each record, in list order
    };
    const std::vector<Case> cases = {
        {"500, 120, 120",
         [&] {
             return vts({0, 0, 0}, {chain(0, 500), chain(1, 120), chain(2, 120)});
         },
         IFO::kTitleDomain,
         {0x81, 0x82, 0x80}},
        // Chains that start at the same sector stay in table order, also behind a chain
        // that starts before them.
        {"ties keep table order",
         [&] {
             return vts({0, 0, 0}, {chain(0, 9), chain(1, 9), chain(2, 1)});
         },
         IFO::kTitleDomain,
         {0x82, 0x80, 0x81}},
        {"any other domain lists titles",
         [&] {
             return vts({0, 0, 0}, {chain(0, 30), chain(1, 20)});
         },
         0,
         {0x81, 0x80}},
        {"menu domain: last language unit, menu attributes",
         [&] {
             Image image = vts({0, 0, 0}, {chain(5, 1)});
             AudioAttributes lpcm;
             lpcm.coding = 4;
             image.u32(0x0D0, 2).u16(0x102, 1).audio(0x104, lpcm);
             const size_t units = 4096;
             image.u16(units, 2).u32(units + 8 + 4, 0x100).u32(units + 16 + 4, 0x400);
             put_chain_table(image, units + 0x100, {chain(3, 1)});
             put_chain_table(image, units + 0x400, {chain(1, 8), chain(2, 4)});
             return image;
         },
         IFO::kMenuDomain,
         {0xA2, 0xA1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IFO reader;
        reader.Load(c.image().save("chains.ifo"));
        ASSERT_EQ(reader.BuildPgcStreamList(c.domain), static_cast<int>(c.first_ids.size()));
        const auto& records = reader.GetPgcStreamRecords(c.domain);
        ASSERT_EQ(records.size(), c.first_ids.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].audio_stream_id[0], c.first_ids[i]) << "record " << i;
            // Stream 1 is not available: its entry stays zero; stream 2 is listed after it.
            EXPECT_EQ(records[i].audio_available[1], 0);
            EXPECT_EQ(records[i].audio_stream_id[1], 0);
            if (c.domain != IFO::kMenuDomain) {
                EXPECT_EQ(records[i].audio_stream_id[2], ac3_id(7));
            }
        }
    }
}

// Damaged title-set files: the list holds what the file's bytes give, nothing is read
// outside them.
TEST(IfoPgcStreams, DamagedTitleSetGivesWhatTheFileHolds) {
    const std::vector<int> all_ac3(8, 0);
    const Chain good{{1}, 900};
    const std::vector<int> good_ids = {ac3_id(1), -1, -1, -1, -1, -1, -1, -1};
    const std::vector<int> none(8, -1);
    const size_t chain0 = 2048 + 8 + 16;  // first chain of a two-chain table

    struct Case {
        const char* name;
        std::function<Image()> image;
        int domain;
        int chains;
        std::vector<int> first_ids;  // ids of record 0
    };
    const std::vector<Case> cases = {
        {"magic only", [] { return Image("DVDVIDEO-VTS"); }, IFO::kTitleDomain, 0, {}},
        {"no title table", [&] { return vts(all_ac3, {good}).u32(0x0CC, 0); }, IFO::kTitleDomain, 0, {}},
        {"title table beyond the file",
         [&] { return vts(all_ac3, {good}).u32(0x0CC, 0x10); },
         IFO::kTitleDomain,
         0,
         {}},
        {"no chains", [&] { return vts(all_ac3, {good}).u16(2048, 0); }, IFO::kTitleDomain, 0, {}},
        {"chain count beyond the entries",
         [&] {
             Image image = vts(all_ac3, {good, good});
             return image.u16(2048, 0xFFFF).truncate(2048 + 8 + 16);
         },
         IFO::kTitleDomain, 2, none},
        {"chain beyond the file", [&] { return vts(all_ac3, {good}).u32(2048 + 12, 0xFFFFFFF0); }, IFO::kTitleDomain, 1,
         none},
        {"cell table beyond the file sorts last",
         [&] {
             return vts(all_ac3, {{{2}, 1}, good}).u16(chain0 + 0xE8, 0xFFFF);
         },
         IFO::kTitleDomain, 2, good_ids},
        // A chain without cells (offset 0) starts nowhere; its header bytes are no sector.
        {"chain without cells sorts last",
         [&] {
             return vts(all_ac3, {{{2}, 1}, good}).u16(chain0 + 0xE8, 0);
         },
         IFO::kTitleDomain, 2, good_ids},
        // Past the 8 audio controls come the subpicture controls; an available one must
        // not be taken for a ninth audio stream.
        {"audio count above 8 lists 8",
         [&] {
             return vts(all_ac3, {{{0, 1, 2, 3, 4, 5, 6, 7}, 1}}).u16(0x202, 0xFFFF).u8(2048 + 16 + 0x1C, 0x80);
         },
         IFO::kTitleDomain,
         1,
         {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87}},
        {"no menu unit table", [&] { return vts(all_ac3, {good}); }, IFO::kMenuDomain, 0, {}},
        {"menu unit table beyond the file",
         [&] { return vts(all_ac3, {good}).u32(0x0D0, 0x1000); },
         IFO::kMenuDomain,
         0,
         {}},
        {"no menu language units",
         [&] { return vts(all_ac3, {good}).u32(0x0D0, 2).u16(4096, 0); },
         IFO::kMenuDomain,
         0,
         {}},
        {"language unit count beyond the file",
         [&] { return vts(all_ac3, {good}).u32(0x0D0, 2).u16(4096, 0xFFFF); },
         IFO::kMenuDomain,
         0,
         {}},
        {"language unit's table beyond the file",
         [&] { return vts(all_ac3, {good}).u32(0x0D0, 2).u16(4096, 1).u32(4096 + 12, 0x7FFFFFFF); },
         IFO::kMenuDomain,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IFO reader;
        reader.Load(c.image().save("damaged.ifo"));
        ASSERT_EQ(reader.ifo_kind(), IFO::kKindVts);
        EXPECT_EQ(reader.BuildPgcStreamList(c.domain), c.chains);
        EXPECT_EQ(reader.GetPgcStreamRecords(c.domain).size(), static_cast<size_t>(c.chains));
        EXPECT_EQ(first_record_ids(reader), c.first_ids);
    }
}

// A chain table that claims every chain a 16-bit count allows: all of them are listed,
// by first sector and, among chains that start at the same sector, in table order.
TEST(IfoPgcStreams, AFullChainTableIsListedInFirstSectorThenTableOrder) {
    constexpr uint32_t kEntries = 65535;
    constexpr uint32_t kDistinctChains = 4096;  // entry i uses chain i % kDistinctChains
    constexpr uint32_t kSectors = 13;           // chain j starts at sector j % kSectors
    const size_t table = 2048;
    const size_t first_chain = table + 8 + 8 * size_t{kEntries};
    // Chain j's streams 0..3 carry the base-8 digits of j, so a record names its chain.
    const auto digits = [](uint32_t j) {
        return std::vector<int>{int(j & 7), int((j >> 3) & 7), int((j >> 6) & 7), int((j >> 9) & 7)};
    };

    Image image = vts(std::vector<int>(4, 0), {});
    image.u16(table, kEntries);
    for (uint32_t j = 0; j < kDistinctChains; ++j) {
        const size_t chain = first_chain + j * kChainBytes;
        const std::vector<int> streams = digits(j);
        for (size_t k = 0; k < streams.size(); ++k) image.u16(chain + 0x0C + 2 * k, (0x80 | streams[k]) << 8);
        image.u16(chain + 0xE8, 0xEC).u32(chain + 0xEC + 8, j % kSectors);
    }
    for (uint32_t i = 0; i < kEntries; ++i) {
        const size_t chain = first_chain + (i % kDistinctChains) * kChainBytes;
        image.u32(table + 8 + 8 * i, 0x81000000).u32(table + 8 + 8 * i + 4, static_cast<uint32_t>(chain - table));
    }

    std::vector<uint32_t> expected_chains;
    for (uint32_t sector = 0; sector < kSectors; ++sector)
        for (uint32_t i = 0; i < kEntries; ++i)
            if ((i % kDistinctChains) % kSectors == sector) expected_chains.push_back(i % kDistinctChains);

    IFO reader;
    reader.Load(image.save("full-table.ifo"));
    ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), static_cast<int>(kEntries));
    const auto& records = reader.GetPgcStreamRecords(IFO::kTitleDomain);
    ASSERT_EQ(records.size(), expected_chains.size());
    size_t mismatches = 0;
    for (size_t n = 0; n < records.size(); ++n) {
        std::vector<int> ids = ids_of(records[n]);
        ids.resize(4);
        std::vector<int> expected;
        for (int digit : digits(expected_chains[n])) expected.push_back(ac3_id(digit));
        if (ids != expected && mismatches++ < 5) ADD_FAILURE() << "record " << n;
    }
    EXPECT_EQ(mismatches, 0u);
}

// A file of 4 GB named like an information file: only its head is read (the file is
// sparse, so it takes no disk), and tables the head points past it are not there.
TEST(IfoPgcStreams, AHugeFileIsReadOnlyAsFarAsAnInformationFileGoes) {
    const qint64 far_chain = qint64{3} << 30;
    Image image = vts({0, 0}, {{{1}, 50}, {{0}, 10}});
    // The second chain's entry points 3 GB into the file, where a chain starting at
    // sector 10 with stream 5 is written.
    image.u32(2048 + 16 + 4, static_cast<uint32_t>(far_chain - 2048));
    const QString path = image.save("huge.ifo");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize((qint64{4} << 30) - 2048));
        // The magic at the start of this image lies in the chain's unread header bytes.
        Image chain("DVDVIDEO-VTS");
        chain.u16(0x0C, (0x80 | 5) << 8).u16(0xE8, 0xEC).u32(0xEC + 8, 10);
        ASSERT_TRUE(file.seek(far_chain));
        ASSERT_EQ(file.write(chain.bytes()), static_cast<qint64>(chain.size()));
    }

    IFO reader;
    reader.Load(path);
    ASSERT_EQ(reader.ifo_kind(), IFO::kKindVts);
    ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 2);
    const auto& records = reader.GetPgcStreamRecords(IFO::kTitleDomain);
    EXPECT_EQ(ids_of(records[0]), (std::vector<int>{ac3_id(1), -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ids_of(records[1]), std::vector<int>(8, -1));
    QFile::remove(path);
}

// ---- Reader lifecycle ---------------------------------------------------------------

TEST(IfoLifecycle, ALaterSmallerFileHidesTheEarlierBytes) {
    IFO reader;
    reader.Load(vmg(1, 2, 1).save("big-vmg.ifo"));
    ASSERT_EQ(ask(reader, 1, 0).code, "t0");
    // The buffer is reused: the old file's attributes are still in it, past the new length.
    reader.Load(Image("DVDVIDEO-VMG").save("small-vmg.ifo"));
    EXPECT_EQ(reader.ifo_kind(), IFO::kKindVmg);
    EXPECT_EQ(ask(reader, 1, 0).result, -1);
    EXPECT_EQ(ask(reader, 0, 0).result, -1);

    reader.Load(vts({0}, {{{1}, 5}}).save("big-vts.ifo"));
    ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 1);
    reader.Load(Image("DVDVIDEO-VTS").save("small-vts.ifo"));
    EXPECT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 0);
    EXPECT_TRUE(reader.GetPgcStreamRecords(IFO::kTitleDomain).empty());

    reader.Load(vmg(1, 2).save("big-vmg.ifo"));
    reader.Load(fixtures::work_dir() + "/missing.ifo");
    EXPECT_EQ(reader.ifo_kind(), IFO::kKindNone);
    EXPECT_EQ(ask(reader, 1, 0).result, -1);
}

// Something under an IFO's name that is not a regular file loads as no file, at once:
// a pipe would otherwise wait for a writer for ever.
TEST(IfoLifecycle, OnlyRegularFilesAreReadAndNothingWaits) {
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> make;
    };
    const Case cases[] = {
        {"pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fixtures::work_dir() + QStringLiteral("/not-regular-") + QLatin1String(c.name) + ".IFO";
        QFile::remove(path);
        QDir(path).removeRecursively();
        ASSERT_TRUE(c.make(path));
        IFO reader;
        reader.Load(vmg(1, 2).save("before.ifo"));
        auto loading = std::async(std::launch::async, [&] { return reader.Load(path); });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked open go before failing, so that the test ends.
            QFile writer(path);
            writer.open(QIODevice::WriteOnly);
            loading.wait();
            FAIL() << "the load waited";
        }
        EXPECT_EQ(loading.get(), 1);
        EXPECT_EQ(reader.ifo_kind(), IFO::kKindNone);
        EXPECT_EQ(ask(reader, 1, 0).result, -1);
    }
}

TEST(IfoLifecycle, ReleaseKeepsTheListAndStopsQueries) {
    IFO reader;
    reader.Load(vts({0}, {{{3}, 5}}).save("release.ifo"));
    ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 1);
    EXPECT_EQ(reader.Release(), 1);
    EXPECT_EQ(reader.ifo_kind(), IFO::kKindNone);
    EXPECT_EQ(first_record_ids(reader)[0], ac3_id(3));
    // A released reader lists nothing from its stale buffer; a VMG has no chain tables.
    EXPECT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 0);
    reader.Load(vmg(1, 2).save("release-vmg.ifo"));
    EXPECT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), 0);
    reader.Release();
    EXPECT_EQ(ask(reader, 1, 0).result, -1);
}

// ---- A disc authored with dvdauthor -------------------------------------------------

struct LsdvdAudio {
    std::string langcode;
    int ap_mode = 0;
    std::string content;
    int stream_id = -1;
};

struct LsdvdTrack {
    int vts = 0;
    std::vector<LsdvdAudio> audio;
};

struct AuthoredDisc {
    QString root;  // holds VIDEO_TS
    QString error;
    std::vector<LsdvdTrack> tracks;

    QString file(const QString& name) const { return root + "/VIDEO_TS/" + name; }
    std::vector<const LsdvdTrack*> tracks_of(int vts) const {
        std::vector<const LsdvdTrack*> found;
        for (const auto& t : tracks)
            if (t.vts == vts) found.push_back(&t);
        return found;
    }
};

// What the authoring file declares, per title set and title audio stream.
struct Declared {
    int title_set, k;
    const char* code;
    const char* text;
};
const std::vector<Declared> kDeclared = {
    {1, 0, "en", ""}, {1, 1, "fr", " director's comments"},           {1, 2, "de", " surround for visually impaired"},
    {2, 0, "es", ""}, {2, 1, "it", " alternate director's comments"},
};

std::vector<LsdvdTrack> parse_lsdvd(const QByteArray& out) {
    std::vector<LsdvdTrack> tracks;
    // libdvdread prints a notice on standard output before the document.
    QXmlStreamReader xml(out.mid(std::max<qsizetype>(0, out.indexOf("<?xml"))));
    bool in_audio = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isEndElement() && name == "audio") in_audio = false;
        if (!xml.isStartElement()) continue;
        if (name == "track") {
            tracks.emplace_back();
        } else if (name == "audio" && !tracks.empty()) {
            tracks.back().audio.emplace_back();
            in_audio = true;
        } else if (name == "vts" && !tracks.empty() && !in_audio) {
            tracks.back().vts = xml.readElementText().toInt();
        } else if (in_audio) {
            LsdvdAudio& a = tracks.back().audio.back();
            const QString value = xml.readElementText().trimmed();
            if (name == "langcode") a.langcode = value.toStdString();
            if (name == "ap_mode") a.ap_mode = value.toInt();
            if (name == "content") a.content = value.toStdString();
            if (name == "streamid") a.stream_id = value.toInt(nullptr, 16);
        }
    }
    return tracks;
}

// The text a stream's attributes give, from lsdvd's reading of the same fields.
std::string lsdvd_text(const LsdvdAudio& a) {
    std::string text = a.ap_mode == 1 ? " karaoke" : a.ap_mode == 2 ? " surround" : "";
    if (a.content == "Impaired") text += " for visually impaired";
    if (a.content == "Comments1") text += " director's comments";
    if (a.content == "Comments2") text += " alternate director's comments";
    return text;
}

QStringList dvd_clip(double seconds, int audio_tracks, const QString& audio_codec) {
    QStringList args{"-f",   "lavfi", "-i", QString("testsrc2=size=352x240:rate=30000/1001:duration=%1").arg(seconds),
                     "-f",   "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
                     "-map", "0:v"};
    for (int i = 0; i < audio_tracks; ++i)
        args << "-map"
             << "1:a";
    args << "-target"
         << "ntsc-dvd"
         << "-s"
         << "352x240"
         << "-b:v"
         << "1M"
         << "-c:a" << audio_codec << "-b:a"
         << "96k"
         << "-ac"
         << "2";
    return args;
}

// Two title sets: the first with a menu (one AC-3 stream) and one title with three AC-3
// streams, the second with two titles of two MPEG audio streams. The tracks of one
// title share a coding mode because dvdauthor numbers streams by their order in the
// file, while the muxer numbers them per coding mode. The surround stream comes last:
// dvdauthor matches a "surround" entry to a stream of its own choosing and then gives
// the chain stream numbers out of index order, which lsdvd (it takes the index as the
// stream number) would not show.
AuthoredDisc author_disc() {
    AuthoredDisc disc;
    const QString dir = fixtures::work_dir();
    const QString menu = fixtures::make("dvd-menu.mpg", dvd_clip(1, 1, "ac3"));
    const QString t1 = fixtures::make("dvd-title1.mpg", dvd_clip(2, 3, "ac3"));
    const QString t2 = fixtures::make("dvd-title2.mpg", dvd_clip(1, 2, "mp2"));
    if (menu.isEmpty() || t1.isEmpty() || t2.isEmpty()) {
        disc.error = "ffmpeg could not make the program streams";
        return disc;
    }
    disc.root = dir + "/disc";
    const QString xml_text = QString(R"(<dvdauthor dest="%1">
  <vmgm><menus><video format="ntsc"/></menus></vmgm>
  <titleset>
    <menus><video format="ntsc"/><audio lang="ja"/><pgc><vob file="%2"/></pgc></menus>
    <titles>
      <video format="ntsc"/>
      <audio lang="en"/>
      <audio lang="fr" content="comments1"/>
      <audio lang="de" content="impaired" dolby="surround"/>
      <pgc><vob file="%3"/></pgc>
    </titles>
  </titleset>
  <titleset>
    <titles>
      <video format="ntsc"/>
      <audio lang="es"/>
      <audio lang="it" content="comments2"/>
      <pgc><vob file="%4"/></pgc>
      <pgc><vob file="%4"/></pgc>
    </titles>
  </titleset>
</dvdauthor>
)")
                                 .arg(disc.root, menu, t1, t2);
    QFile xml(dir + "/disc.xml");
    if (!xml.open(QIODevice::WriteOnly) || xml.write(xml_text.toUtf8()) < 0) {
        disc.error = "cannot write the authoring file";
        return disc;
    }
    xml.close();
    QString log;
    if (fixtures::run("dvdauthor", {"-x", xml.fileName()}, &log) != 0) {
        disc.error = "dvdauthor failed: " + log;
        return disc;
    }

    QProcess lsdvd;
    lsdvd.start("lsdvd", {"-x", "-Ox", disc.root});
    if (!lsdvd.waitForFinished(60000) || lsdvd.exitCode() != 0) {
        disc.error = "lsdvd failed: " + QString::fromUtf8(lsdvd.readAllStandardError());
        return disc;
    }
    disc.tracks = parse_lsdvd(lsdvd.readAllStandardOutput());
    if (disc.tracks.empty()) disc.error = "lsdvd listed no titles";
    return disc;
}

const AuthoredDisc& disc() {
    static const AuthoredDisc made = author_disc();
    return made;
}

// Audio stream ids (low 8 bits) the demuxer finds in a VOB file.
std::set<int> vob_audio_ids(const QString& path) {
    std::set<int> ids;
    for (const auto& s : fixtures::probe(path)["streams"].toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream["codec_type"].toString() == "audio") ids.insert(stream["id"].toString().toInt(nullptr, 16) & 0xFF);
    }
    return ids;
}

TEST(IfoAuthoredDisc, LanguagesAndExtensionsAreTheDeclaredOnesAndLsdvdsOnes) {
    const AuthoredDisc& d = disc();
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    IFO vmg_reader;
    EXPECT_EQ(vmg_reader.Load(d.file("VIDEO_TS.IFO")), 1);
    ASSERT_EQ(vmg_reader.ifo_kind(), IFO::kKindVmg);

    for (const auto& declared : kDeclared) {
        SCOPED_TRACE(testing::Message() << "title set " << declared.title_set << " stream " << declared.k);
        const Answer got = ask(vmg_reader, declared.title_set, declared.k);
        EXPECT_EQ(got.code, declared.code);
        EXPECT_EQ(got.text, declared.text);
        EXPECT_EQ(got.result, static_cast<int>(got.text.size()));

        const auto tracks = d.tracks_of(declared.title_set);
        ASSERT_FALSE(tracks.empty());
        ASSERT_LT(static_cast<size_t>(declared.k), tracks[0]->audio.size());
        const LsdvdAudio& listed = tracks[0]->audio[declared.k];
        EXPECT_EQ(got.code, listed.langcode);
        EXPECT_EQ(got.text, lsdvd_text(listed));
    }
    // Past the last title stream (title set 1 also has one menu stream), the video
    // manager's menu (no audio) and a third title set give no entry.
    EXPECT_EQ(ask(vmg_reader, 1, 3).result, -1);
    EXPECT_EQ(ask(vmg_reader, 2, 2).result, -1);
    EXPECT_EQ(ask(vmg_reader, 0, 0).result, -1);
    EXPECT_EQ(ask(vmg_reader, 3, 0).result, -1);
}

TEST(IfoAuthoredDisc, TitleChainsListTheStreamIdsOfLsdvdAndOfTheVob) {
    const AuthoredDisc& d = disc();
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    for (int title_set : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "title set " << title_set);
        const auto tracks = d.tracks_of(title_set);
        ASSERT_FALSE(tracks.empty());
        IFO reader;
        reader.Load(d.file(QString("VTS_%1_0.IFO").arg(title_set, 2, 10, QChar('0'))));
        ASSERT_EQ(reader.ifo_kind(), IFO::kKindVts);
        ASSERT_EQ(reader.BuildPgcStreamList(IFO::kTitleDomain), static_cast<int>(tracks.size()));

        std::vector<int> expected(8, -1);
        std::set<int> listed;
        for (size_t k = 0; k < tracks[0]->audio.size(); ++k) {
            expected[k] = tracks[0]->audio[k].stream_id;
            listed.insert(expected[k]);
        }
        for (const auto& record : reader.GetPgcStreamRecords(IFO::kTitleDomain)) EXPECT_EQ(ids_of(record), expected);
        EXPECT_EQ(vob_audio_ids(d.file(QString("VTS_%1_1.VOB").arg(title_set, 2, 10, QChar('0')))), listed);
    }
}

TEST(IfoAuthoredDisc, MenuChainListsTheMenuStream) {
    const AuthoredDisc& d = disc();
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    IFO reader;
    reader.Load(d.file("VTS_01_0.IFO"));
    // dvdauthor adds a chain without cells after the menu's own.
    ASSERT_GE(reader.BuildPgcStreamList(IFO::kMenuDomain), 1);
    const std::vector<int> expected = {0x80, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(ids_of(reader.GetPgcStreamRecords(IFO::kMenuDomain)[0]), expected);
    EXPECT_EQ(vob_audio_ids(d.file("VTS_01_0.VOB")), std::set<int>{0x80});
}

}  // namespace
