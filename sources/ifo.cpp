#include "ifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "local_path.h"

namespace {

constexpr uint32_t kSectorBytes = 2048;
constexpr int kMaxAudioStreams = 8;
// Information files are small: a title set's tables for 99 titles and their cells take
// well under a megabyte. A larger file is damaged or not one; only its head is read.
constexpr qint64 kMaxLoadedBytes = 4 * 1024 * 1024;
// A chain whose first cell cannot be read sorts after every chain that starts somewhere.
constexpr uint32_t kUnknownSector = std::numeric_limits<uint32_t>::max();

// Video manager (VIDEO_TS.IFO).
constexpr uint64_t kVmgTitleSetAttributesPointer = 0x0D0;
constexpr uint64_t kVmgMenuAudioCount = 0x102;
constexpr uint64_t kVmgMenuAudioAttributes = 0x104;
// Title-set attribute record, from the record's start.
constexpr uint64_t kRecordMenuAudioCount = 0x00A;
constexpr uint64_t kRecordMenuAudioAttributes = 0x00C;
constexpr uint64_t kRecordTitleAudioCount = 0x10A;
constexpr uint64_t kRecordTitleAudioAttributes = 0x10C;

// Title set (VTS_nn_0.IFO).
constexpr uint64_t kVtsTitlePgcTablePointer = 0x0CC;
constexpr uint64_t kVtsMenuPgcUnitTablePointer = 0x0D0;
constexpr uint64_t kVtsMenuAudioCount = 0x102;
constexpr uint64_t kVtsMenuAudioAttributes = 0x104;
constexpr uint64_t kVtsTitleAudioCount = 0x202;
constexpr uint64_t kVtsTitleAudioAttributes = 0x204;
// Program chain, from its start.
constexpr uint64_t kPgcAudioControl = 0x00C;
constexpr uint64_t kPgcSubpictureControl = 0x01C;
constexpr uint64_t kPgcCellPlaybackOffset = 0x0E8;
constexpr uint64_t kCellFirstSector = 0x008;

constexpr uint64_t kAudioAttributeBytes = 8;
// Subpicture attributes: the video manager's menu has one stream, a title set's menus
// one and its titles up to 32; each record is 6 bytes (coding and language type, a
// reserved byte, the two-letter code, a reserved byte, the code extension).
constexpr uint64_t kVmgMenuSubpictureCount = 0x154;
constexpr uint64_t kVmgMenuSubpictureAttributes = 0x156;
constexpr uint64_t kRecordMenuSubpictureCount = 0x05C;
constexpr uint64_t kRecordMenuSubpictureAttributes = 0x05E;
constexpr uint64_t kRecordTitleSubpictureCount = 0x15C;
constexpr uint64_t kRecordTitleSubpictureAttributes = 0x15E;
constexpr uint64_t kVtsMenuSubpictureCount = 0x154;
constexpr uint64_t kVtsTitleSubpictureCount = 0x254;
constexpr uint64_t kSubpictureAttributeBytes = 6;
constexpr int kMaxSubpictureStreams = 32;
constexpr int kSubpictureSubIdBase = 0x20;
constexpr uint64_t kTableEntriesStart = 0x008;

// A 4-byte sector pointer as a file offset, in unsigned 32-bit arithmetic; whatever it
// comes to is checked against the loaded length like any other offset.
uint64_t sector_offset(uint32_t pointer) {
    return static_cast<uint32_t>(pointer * kSectorBytes);
}

const char* application_mode_text(uint32_t mode) {
    switch (mode) {
        case 1:
            return " karaoke";
        case 2:
            return " surround";
        default:
            return "";
    }
}

const char* code_extension_text(uint32_t extension) {
    switch (extension) {
        case 2:
            return " for visually impaired";
        case 3:
            return " director's comments";
        case 4:
            return " alternate director's comments";
        default:
            return "";
    }
}

// MPEG stream id of audio stream number n (0..7) by the attribute's coding mode.
uint8_t stream_id_for(uint32_t coding_mode, uint32_t n) {
    switch (coding_mode) {
        case 0:  // AC-3
        case 7:
            return static_cast<uint8_t>(0x80 + n);
        case 2:  // MPEG-1
        case 3:  // MPEG-2 extended
            return static_cast<uint8_t>(0xC0 + n);
        case 4:
            return static_cast<uint8_t>(0xA0 + n);  // LPCM
        case 6:
            return static_cast<uint8_t>(0x88 + n);  // DTS
        default:
            return static_cast<uint8_t>(n);
    }
}

struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

int IFO::Load(const QString& path) {
    ifo_kind_ = kKindNone;
    loaded_length_ = 0;

    // Only a regular file is an information file. The open never waits: a pipe or a
    // device under an IFO's name would otherwise block it until something writes.
    const OpenFile file{::open(local_path::ToBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    const int fd = file.fd;
    if (fd < 0) return 1;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 1;
    // Everything the queries interpret sits in the first kMaxLoadedBytes of a real
    // information file; whatever lies beyond reads as "not in the file".
    const auto wanted = static_cast<uint32_t>(std::min<off_t>(status.st_size, kMaxLoadedBytes));
    if (wanted > buffer_.size()) buffer_.resize(wanted);
    uint32_t done = 0;
    while (done < wanted) {
        const ssize_t got = ::read(fd, buffer_.data() + done, wanted - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return 1;  // shortened while reading, or a read error
        done += static_cast<uint32_t>(got);
    }
    loaded_length_ = wanted;

    if (loaded_length_ >= 12) {
        if (std::memcmp(buffer_.data(), "DVDVIDEO-VMG", 12) == 0)
            ifo_kind_ = kKindVmg;
        else if (std::memcmp(buffer_.data(), "DVDVIDEO-VTS", 12) == 0)
            ifo_kind_ = kKindVts;
    }
    return 1;
}

int IFO::Release() {
    ifo_kind_ = kKindNone;
    return 1;
}

bool IFO::read_u8(uint64_t offset, uint32_t& value) const {
    if (offset >= loaded_length_) return false;
    value = buffer_[offset];
    return true;
}

bool IFO::read_u16(uint64_t offset, uint32_t& value) const {
    if (offset > loaded_length_ || loaded_length_ - offset < 2) return false;
    value = (uint32_t{buffer_[offset]} << 8) | buffer_[offset + 1];
    return true;
}

bool IFO::read_u32(uint64_t offset, uint32_t& value) const {
    if (offset > loaded_length_ || loaded_length_ - offset < 4) return false;
    value = (uint32_t{buffer_[offset]} << 24) | (uint32_t{buffer_[offset + 1]} << 16) |
            (uint32_t{buffer_[offset + 2]} << 8) | buffer_[offset + 3];
    return true;
}

// Offset of the 8 attribute bytes of the addressed stream, checked to lie in the file.
bool IFO::find_audio_attributes(int title_set, int stream_index, uint64_t& offset) const {
    if (ifo_kind_ != kKindVmg || title_set < 0 || stream_index < 0) return false;
    const auto k = static_cast<uint32_t>(stream_index);

    if (title_set == 0) {
        uint32_t count = 0;
        if (!read_u16(kVmgMenuAudioCount, count) || k >= count) return false;
        offset = kVmgMenuAudioAttributes + kAudioAttributeBytes * k;
    } else {
        uint32_t pointer = 0, title_sets = 0, record_offset = 0, m = 0, t = 0;
        if (!read_u32(kVmgTitleSetAttributesPointer, pointer) || pointer == 0) return false;
        const uint64_t table = sector_offset(pointer);
        if (!read_u16(table, title_sets) || static_cast<uint32_t>(title_set) > title_sets) return false;
        if (!read_u32(table + kTableEntriesStart + 4 * uint64_t(title_set - 1), record_offset)) return false;
        const uint64_t record = table + record_offset;
        if (!read_u16(record + kRecordMenuAudioCount, m) || !read_u16(record + kRecordTitleAudioCount, t)) return false;
        // A title set with a single menu stream numbers only its title streams.
        if (m >= 2 && k < m)
            offset = record + kRecordMenuAudioAttributes + kAudioAttributeBytes * k;
        else if (m >= 2 && k < m + t)
            offset = record + kRecordTitleAudioAttributes + kAudioAttributeBytes * (k - m);
        else if (m < 2 && k < t)
            offset = record + kRecordTitleAudioAttributes + kAudioAttributeBytes * k;
        else
            return false;
    }
    return offset <= loaded_length_ && loaded_length_ - offset >= kAudioAttributeBytes;
}

int IFO::GetAudioAttributes(int title_set, int stream_index, char* language_code, char* text, int text_capacity) const {
    if (language_code) language_code[0] = '\0';
    if (text && text_capacity > 0) text[0] = '\0';

    uint64_t offset = 0;
    if (!find_audio_attributes(title_set, stream_index, offset)) return -1;
    const uint8_t* attributes = buffer_.data() + offset;

    const uint32_t language_type = (attributes[0] >> 2) & 0x3;
    if (language_type == 1 && language_code) {
        // Copied as the two characters they are; a NUL letter ends the code early.
        language_code[0] = static_cast<char>(attributes[2]);
        language_code[1] = static_cast<char>(attributes[3]);
        language_code[2] = '\0';
    }
    const char* mode = application_mode_text(attributes[0] & 0x3);
    const char* extension = code_extension_text(attributes[5] & 0x7);
    const size_t mode_length = std::strlen(mode);
    const size_t length = mode_length + std::strlen(extension);
    if (!text || text_capacity < 0 || static_cast<size_t>(text_capacity) < length + 4) return -2;
    std::memcpy(text, mode, mode_length);
    std::memcpy(text + mode_length, extension, length - mode_length);
    text[length] = '\0';
    return static_cast<int>(length);
}

bool IFO::find_subpicture_attributes(int title_set, int stream_index, uint64_t& offset) const {
    if (ifo_kind_ != kKindVmg || title_set < 0 || stream_index < 0) return false;
    const auto k = static_cast<uint32_t>(stream_index);
    if (title_set == 0) {
        uint32_t count = 0;
        if (!read_u16(kVmgMenuSubpictureCount, count) || k >= std::min<uint32_t>(count, 1)) return false;
        offset = kVmgMenuSubpictureAttributes;
    } else {
        uint32_t pointer = 0, title_sets = 0, record_offset = 0, t = 0;
        if (!read_u32(kVmgTitleSetAttributesPointer, pointer) || pointer == 0) return false;
        const uint64_t table = sector_offset(pointer);
        if (!read_u16(table, title_sets) || static_cast<uint32_t>(title_set) > title_sets) return false;
        if (!read_u32(table + kTableEntriesStart + 4 * uint64_t(title_set - 1), record_offset)) return false;
        const uint64_t record = table + record_offset;
        if (!read_u16(record + kRecordTitleSubpictureCount, t) ||
            k >= std::min<uint32_t>(t, static_cast<uint32_t>(kMaxSubpictureStreams)))
            return false;
        offset = record + kRecordTitleSubpictureAttributes + kSubpictureAttributeBytes * k;
    }
    return offset <= loaded_length_ && loaded_length_ - offset >= kSubpictureAttributeBytes;
}

int IFO::GetSubpictureAttributes(int title_set, int stream_index, char* language_code) const {
    if (language_code) language_code[0] = '\0';
    uint64_t offset = 0;
    if (!find_subpicture_attributes(title_set, stream_index, offset)) return -1;
    const uint8_t* attributes = buffer_.data() + offset;
    if ((attributes[0] & 0x3) == 1 && language_code) {
        language_code[0] = static_cast<char>(attributes[2]);
        language_code[1] = static_cast<char>(attributes[3]);
        language_code[2] = '\0';
    }
    return 0;
}

bool IFO::find_pgc_table(bool menus, uint64_t& offset) const {
    uint32_t pointer = 0;
    if (!menus) {
        if (!read_u32(kVtsTitlePgcTablePointer, pointer) || pointer == 0) return false;
        offset = sector_offset(pointer);
        return true;
    }
    uint32_t units = 0, unit_table_offset = 0;
    if (!read_u32(kVtsMenuPgcUnitTablePointer, pointer) || pointer == 0) return false;
    const uint64_t unit_table = sector_offset(pointer);
    if (!read_u16(unit_table, units) || units == 0) return false;
    // Unit entries are 8 bytes: language, reserved, flags, then the 4-byte table offset.
    const uint64_t last_unit = unit_table + kTableEntriesStart + 8 * uint64_t(units - 1);
    if (!read_u32(last_unit + 4, unit_table_offset)) return false;
    offset = unit_table + unit_table_offset;
    return true;
}

int IFO::BuildPgcStreamList(int domain) {
    records_.clear();
    first_sectors_.clear();
    // The fields below mean something else in a VMG, and a released reader's buffer is stale.
    if (ifo_kind_ != kKindVts) return 0;

    const bool menus = domain == kMenuDomain;
    uint64_t table = 0;
    uint32_t chains = 0;
    if (!find_pgc_table(menus, table) || !read_u16(table, chains)) return 0;
    // A count beyond the entries the file holds lists only the entries present.
    const uint64_t entries_end = table + kTableEntriesStart;
    const uint64_t entries_in_file = entries_end <= loaded_length_ ? (loaded_length_ - entries_end) / 8 : 0;
    chains = static_cast<uint32_t>(std::min<uint64_t>(chains, entries_in_file));

    uint32_t audio_count = 0;
    if (!read_u16(menus ? kVtsMenuAudioCount : kVtsTitleAudioCount, audio_count)) audio_count = 0;
    audio_count = std::min<uint32_t>(audio_count, kMaxAudioStreams);
    const uint64_t attributes = menus ? kVtsMenuAudioAttributes : kVtsTitleAudioAttributes;

    records_.assign(chains, PgcStreamRecord{});
    first_sectors_.assign(chains, kUnknownSector);
    for (uint32_t i = 0; i < chains; ++i) {
        uint32_t chain_offset = 0;
        read_u32(table + kTableEntriesStart + 8 * uint64_t(i) + 4, chain_offset);  // in the file, see above
        const uint64_t chain = table + chain_offset;

        PgcStreamRecord& record = records_[i];
        for (uint32_t k = 0; k < audio_count; ++k) {
            uint32_t control = 0, coding = 0;
            if (!read_u8(chain + kPgcAudioControl + 2 * k, control) || !(control & 0x80)) continue;
            if (!read_u8(attributes + kAudioAttributeBytes * k, coding)) continue;
            record.audio_available[k] = 1;
            record.audio_stream_id[k] = stream_id_for(coding >> 5, control & 0x7);
        }
        uint32_t subpictures = 0;
        if (!read_u16(menus ? kVtsMenuSubpictureCount : kVtsTitleSubpictureCount, subpictures)) subpictures = 0;
        subpictures = std::min<uint32_t>(subpictures, kMaxSubpictureStreams);
        for (uint32_t k = 0; k < subpictures; ++k) {
            uint32_t control = 0;
            if (!read_u8(chain + kPgcSubpictureControl + 4 * k, control) || !(control & 0x80)) continue;
            record.subpicture_available[k] = 1;
            record.subpicture_stream_id[k] = static_cast<uint8_t>(kSubpictureSubIdBase + (control & 0x1F));
        }

        // A cell playback offset of 0 means the chain has no cells, so it starts nowhere.
        uint32_t cells = 0, sector = 0;
        if (read_u16(chain + kPgcCellPlaybackOffset, cells) && cells != 0 &&
            read_u32(chain + cells + kCellFirstSector, sector))
            first_sectors_[i] = sector;
    }

    // By first sector: record 0 is the chain that starts first on the disc, and chains
    // that start at the same sector keep their table order.
    std::vector<uint32_t> order(chains);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [this](uint32_t a, uint32_t b) { return first_sectors_[a] < first_sectors_[b]; });
    std::vector<PgcStreamRecord> sorted_records(chains);
    std::vector<uint32_t> sorted_sectors(chains);
    for (uint32_t i = 0; i < chains; ++i) {
        sorted_records[i] = records_[order[i]];
        sorted_sectors[i] = first_sectors_[order[i]];
    }
    records_ = std::move(sorted_records);
    first_sectors_ = std::move(sorted_sectors);
    return static_cast<int>(chains);
}

const std::vector<PgcStreamRecord>& IFO::GetPgcStreamRecords(int /*domain*/) const {
    return records_;
}
