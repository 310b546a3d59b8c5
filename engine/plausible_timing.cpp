#include "plausible_timing.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/time.h>
}

#include "av_ptr.h"
#include "engine_state.h"

namespace engine {

namespace {

// How many packets are read, at most, to see how far apart a doubtful stream's packets lie.
constexpr int kPacketsToLookAt = 500;
// Packets further apart than this (seconds) show that the unit itself is damaged, even
// when the file's other streams are shorter still.
constexpr double kMaxPacketGap_s = 10.0;

bool timed_media(const AVStream* st) {
    const AVMediaType type = st->codecpar->codec_type;
    return (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) &&
           !(st->disposition & AV_DISPOSITION_ATTACHED_PIC);
}

// The stream's declared length in seconds; negative when it declares none.
double declared_length_s(const AVStream* st) {
    if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) return -1;
    return static_cast<double>(st->duration) * av_q2d(st->time_base);
}

// What the first packets of the file say of each doubtful stream.
struct PacketLook {
    // Seconds between its first two distinct timestamps, as the declared unit gives them
    // (negative: fewer than two seen).
    double first_gap_s = -1;
    // Seconds the file's other streams advance for each declared second of this one,
    // between the places in the file where its packets lie (negative: not measurable).
    double pace = -1;
};

// A packet's place in the file and its timestamp.
struct Placed {
    int64_t pos = -1;
    int64_t ts = AV_NOPTS_VALUE;
};

std::vector<PacketLook> look_at_first_packets(AVFormatContext* ic, const std::vector<bool>& doubtful) {
    std::vector<std::vector<Placed>> placed(ic->nb_streams);
    PacketPtr pkt(av_packet_alloc());
    if (!pkt) return std::vector<PacketLook>(ic->nb_streams);
    for (int read = 0, waits = 0; read < kPacketsToLookAt;) {
        const int ret = av_read_frame(ic, pkt.get());
        if (ret == AVERROR(EAGAIN) && ++waits < 100) {  // the context is non-blocking
            av_usleep(10000);
            continue;
        }
        if (ret < 0) break;
        ++read;
        const auto i = static_cast<size_t>(pkt->stream_index);
        const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        if (i < placed.size() && pkt->pos >= 0 && ts != AV_NOPTS_VALUE && timed_media(ic->streams[i]))
            placed[i].push_back({pkt->pos, ts});
        av_packet_unref(pkt.get());
    }
    // A demuxer that reads in the order of the declared times (AVI without interleaving)
    // gives the doubtful stream's later packets last; its index lists them all.
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!doubtful[i] || placed[i].size() >= 2) continue;
        placed[i].clear();
        const int entries = std::min(avformat_index_get_entries_count(ic->streams[i]), kPacketsToLookAt);
        for (int e = 0; e < entries; ++e)
            if (const AVIndexEntry* entry = avformat_index_get_entry(ic->streams[i], e); entry && entry->size > 0)
                placed[i].push_back({entry->pos, entry->timestamp});
    }

    // The other streams' time at each place in the file.
    std::vector<std::pair<int64_t, double>> others;
    for (size_t i = 0; i < placed.size(); ++i)
        if (!doubtful[i])
            for (const Placed& p : placed[i]) others.emplace_back(p.pos, p.ts * av_q2d(ic->streams[i]->time_base));
    std::sort(others.begin(), others.end());
    const auto others_at = [&](int64_t pos) {
        const auto it = std::lower_bound(others.begin(), others.end(), std::make_pair(pos, -HUGE_VAL));
        return it == others.end() ? -1.0 : it->second;
    };

    std::vector<PacketLook> look(ic->nb_streams);
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!doubtful[i] || placed[i].empty()) continue;
        const double unit_s = av_q2d(ic->streams[i]->time_base);
        std::vector<Placed>& own = placed[i];
        for (const Placed& p : own)
            if (p.ts != own.front().ts) {
                look[i].first_gap_s = std::fabs(static_cast<double>(p.ts - own.front().ts)) * unit_s;
                break;
            }
        // Between its first packet and its last one that the other streams' packets reach.
        std::sort(own.begin(), own.end(), [](const Placed& a, const Placed& b) { return a.pos < b.pos; });
        const Placed& first = own.front();
        const auto last =
            std::find_if(own.rbegin(), own.rend(), [&](const Placed& p) { return others_at(p.pos) >= 0; });
        if (last == own.rend() || others_at(first.pos) < 0) continue;
        const double declared_s = static_cast<double>(last->ts - first.ts) * unit_s;
        const double others_s = others_at(last->pos) - others_at(first.pos);
        if (declared_s > 0 && others_s > 0) look[i].pace = others_s / declared_s;
    }
    return look;
}

AVRational scaled(AVRational q, double factor) {
    if (q.num == 0 || q.den == 0) return q;
    return av_d2q(av_q2d(q) * factor, 1 << 20);
}

}  // namespace

bool make_timing_plausible(AVFormatContext* ic, const char* path, std::vector<int>* retimed) {
    retimed->clear();
    const int64_t size = ic->pb ? avio_size(ic->pb) : -1;
    if (size <= 0) return true;  // nothing to measure the declared lengths against
    const double holdable_s = static_cast<double>(size) / kMinBytesPerSecond;
    const double file_length_s = ic->duration != AV_NOPTS_VALUE ? ic->duration / 1e6 : -1;

    std::vector<bool> doubtful(ic->nb_streams, false);
    bool any_doubtful = false;
    double reference_s = -1;  // the longest length the file can hold
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* st = ic->streams[i];
        if (!timed_media(st)) continue;
        const double length_s = declared_length_s(st);
        if (length_s > holdable_s) {
            doubtful[i] = any_doubtful = true;
        } else if (length_s > 0) {
            reference_s = std::max(reference_s, length_s);
        }
    }
    if (!any_doubtful && file_length_s <= holdable_s) return true;

    const std::vector<PacketLook> looks =
        any_doubtful ? look_at_first_packets(ic, doubtful) : std::vector<PacketLook>(ic->nb_streams);
    double length_s = reference_s;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        if (!doubtful[i]) continue;
        AVStream* st = ic->streams[i];
        const double declared_s = declared_length_s(st);
        if (looks[i].first_gap_s <= std::max(reference_s, kMaxPacketGap_s)) {
            // Its packets are where they belong; only the length field is wrong.
            av_log(nullptr, AV_LOG_WARNING, "%s: stream %u declares %.0f s, more than the file can hold; ignored\n",
                   path, i, declared_s);
            st->duration = AV_NOPTS_VALUE;
            continue;
        }
        // The packets keep their numbers; the unit they count in is scaled so that the
        // stream ends with the file's other streams, or else keeps pace with them where
        // their packets lie side by side in the file.
        const double factor = reference_s > 0 ? reference_s / declared_s : looks[i].pace;
        if (factor <= 0) {
            log_error(nullptr,
                      "%s: the file is damaged: its header makes stream %u last %.0f hours, and nothing in the file "
                      "tells its real pace\n",
                      path, i, declared_s / 3600);
            return false;
        }
        st->time_base = scaled(st->time_base, factor);
        st->r_frame_rate = scaled(st->r_frame_rate, 1 / factor);
        st->avg_frame_rate = scaled(st->avg_frame_rate, 1 / factor);
        av_log(nullptr, AV_LOG_WARNING, "%s: stream %u declares %.0f s, more than the file can hold; read as %.3f s\n",
               path, i, declared_s, declared_length_s(st));
        length_s = std::max(length_s, declared_length_s(st));
        retimed->push_back(static_cast<int>(i));
    }
    ic->duration = length_s > 0 ? std::llrint(length_s * 1e6) : AV_NOPTS_VALUE;
    // The overall rate was worked out from the declared length.
    ic->bit_rate = length_s > 0 ? std::llrint(static_cast<double>(size) * 8 / length_s) : 0;
    return true;
}

}  // namespace engine
