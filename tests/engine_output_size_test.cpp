// The output size a run reports: what is in the file and what the muxer holds back.
// A muxer writes a packet only once every stream has one waiting, so the sound made
// while the video encoder still fills its look-ahead waits in the muxer for seconds;
// the progress line must count it all the same.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "encode_stage.h"
#include "media_fixtures.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

using engine::EncodeStage;
using engine::PacketPtr;

struct OutputContextDeleter {
    void operator()(AVFormatContext* oc) const {
        if (oc->pb) avio_closep(&oc->pb);
        avformat_free_context(oc);
    }
};

PacketPtr packet_of(int stream, int64_t pts, int size) {
    PacketPtr packet(av_packet_alloc());
    if (av_new_packet(packet.get(), size) < 0) return nullptr;
    std::fill(packet->data, packet->data + size, 0x55);
    packet->stream_index = stream;
    packet->pts = packet->dts = pts;
    packet->duration = 1;
    return packet;
}

}  // namespace

TEST(EngineOutputSize, PacketsTheMuxerHoldsBackCount) {
    const QByteArray path = (fixtures::work_dir() + "/held_back.nut").toUtf8();
    AVFormatContext* raw = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&raw, nullptr, "nut", path.constData()), 0);
    std::unique_ptr<AVFormatContext, OutputContextDeleter> oc(raw);
    AVStream* video = avformat_new_stream(oc.get(), nullptr);
    video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    video->codecpar->codec_id = AV_CODEC_ID_RAWVIDEO;
    video->codecpar->format = AV_PIX_FMT_GRAY8;
    video->codecpar->width = 16;
    video->codecpar->height = 16;
    video->time_base = AVRational{1, 25};
    AVStream* audio = avformat_new_stream(oc.get(), nullptr);
    audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    audio->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
    audio->codecpar->sample_rate = 8000;
    av_channel_layout_default(&audio->codecpar->ch_layout, 1);
    audio->time_base = AVRational{1, 8000};
    ASSERT_GE(avio_open(&oc->pb, path.constData(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(oc.get(), nullptr), 0);
    const int64_t header = avio_tell(oc->pb);

    EncodeStage stage(oc.get(), false);
    EXPECT_EQ(stage.bytes_written(), header);
    // Sound only, as while the video encoder looks ahead: none of it is in the file yet.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(stage.write(packet_of(audio->index, i * 1000, 2000)));
    EXPECT_EQ(avio_tell(oc->pb), header) << "the muxer wrote the sound before any picture came";
    EXPECT_GE(stage.bytes_written(), header + 5 * 2000);

    // The first picture lets the muxer write what it held; nothing is counted twice.
    ASSERT_TRUE(stage.write(packet_of(video->index, 0, 256)));
    ASSERT_TRUE(stage.finish());
    avio_flush(oc->pb);
    EXPECT_EQ(stage.bytes_written(), std::max<int64_t>(avio_tell(oc->pb), header + 5 * 2000 + 256));
}
