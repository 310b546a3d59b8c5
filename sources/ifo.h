// Reader of a DVD's information files. VIDEO_TS.IFO (the video manager) declares per
// title set each audio stream's language and purpose; VTS_nn_0.IFO (a title set)
// declares per program chain which audio streams exist and under which MPEG stream id
// they sit in the VOB files. A reader loads a file into memory (at most its first few
// megabytes, which hold every table it reads) and answers queries on it; it never
// writes a file.
//
// Every pointer and offset comes from the file, so every read is checked against the
// loaded length: a damaged or hostile file gives "no entry" / an empty list, never a
// read outside the buffer.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// One program chain's audio streams, k = 0 .. 7, and subpicture streams, k = 0 .. 31.
struct PgcStreamRecord {
    std::array<uint8_t, 8> audio_available{};  // 1 when audio stream k of the chain is available
    std::array<uint8_t, 8> audio_stream_id{};  // MPEG stream id (low 8 bits) of stream k, where available
    std::array<uint8_t, 32> subpicture_available{};  // 1 when subpicture stream k of the chain is available
    // The private-stream sub-id (0x20 + n) of subpicture stream k in the VOB files,
    // where available: the stream the chain shows for 4:3 pictures.
    std::array<uint8_t, 32> subpicture_stream_id{};
};

class IFO {
public:
    static constexpr int kKindNone = -1;
    static constexpr int kKindVts = 0;
    static constexpr int kKindVmg = 1;
    // Domain argument of BuildPgcStreamList: menus (a VTS_nn_0.VOB) or titles (VTS_nn_1.VOB and on).
    static constexpr int kMenuDomain = 2;
    static constexpr int kTitleDomain = 3;

    // Reads the file (at most its first 4 MiB) and identifies it; always 1. A file that
    // cannot be opened or read, or is no regular file (a pipe, a device, a folder: read
    // without ever waiting for one), loads as empty with ifo_kind() = kKindNone.
    int Load(const QString& path);
    // ifo_kind() = kKindNone; the buffers are kept for the next Load. Always 1.
    int Release();

    // VMG only. Attributes of audio stream `stream_index` of title set `title_set`
    // (0 = the video manager's own menu). Writes the two-letter code ("" when the file
    // declares none) into language_code (at least 3 bytes) and " karaoke"/" surround"
    // followed by the code-extension text into text. Returns the text length (0 or more),
    // -1 when no VMG is loaded, an index is negative or no such entry exists, -2 when
    // text_capacity < text length + 4. Both outputs are empty strings on -1; on -2 the
    // code is set and the text is empty (when text_capacity > 0).
    int GetAudioAttributes(int title_set, int stream_index, char* language_code, char* text, int text_capacity) const;

    // VMG only. The language of subpicture stream `stream_index` of title set
    // `title_set` (0 = the video manager's own menu): the two-letter code written into
    // language_code (at least 3 bytes; "" when the file declares none). 0, or -1 when no
    // VMG is loaded, an index is negative or no such entry exists (the code is then "").
    int GetSubpictureAttributes(int title_set, int stream_index, char* language_code) const;

    // VTS only. Lists the program chains of the menu domain (kMenuDomain: the last
    // language unit's chains) or, for any other value, of the titles, sorted by the first
    // sector of each chain's first cell (chains with the same first sector in table order). Returns the number of
    // chains (0 when no VTS is loaded or the table is missing).
    int BuildPgcStreamList(int domain);
    // The list of the last build; record 0 is the chain that starts first on the disc.
    // The domain is not looked at. Stays valid after Release.
    const std::vector<PgcStreamRecord>& GetPgcStreamRecords(int domain) const;

    int ifo_kind() const { return ifo_kind_; }

private:
    bool read_u8(uint64_t offset, uint32_t& value) const;
    bool read_u16(uint64_t offset, uint32_t& value) const;
    bool read_u32(uint64_t offset, uint32_t& value) const;
    bool find_audio_attributes(int title_set, int stream_index, uint64_t& offset) const;
    bool find_subpicture_attributes(int title_set, int stream_index, uint64_t& offset) const;
    bool find_pgc_table(bool menus, uint64_t& offset) const;

    int ifo_kind_ = kKindNone;
    std::vector<uint8_t> buffer_;  // only grows; the last file fills its first loaded_length_ bytes
    uint32_t loaded_length_ = 0;
    std::vector<PgcStreamRecord> records_;
    std::vector<uint32_t> first_sectors_;
};
