// Job set-up of the conversion engine: setters and their checks, generic options,
// stream maps, inputs, output creation, the job reset and the letterbox rule.
#include <QFile>
#include <QString>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "engine.h"
#include "engine_state.h"
#include "front_end_options.h"
#include "media_fixtures.h"
#include "transcode.h"

namespace {

using engine::state;

// Engine state is global to the process, so the reset before a test clears what another suite may
// have left, and the reset after it stops a half-built job from leaking onward. Settings that a
// reset does not bring back have to be put back by hand in TearDown; a test that changes another
// such setting needs a line there too.
class EngineSetup : public ::testing::Test {
protected:
    void SetUp() override { engine_reset(); }
    void TearDown() override {
        engine_reset();
        engine_set_keep_aspect(1); // survives the reset; later tests expect the start-up value
        engine_set_cpu_usage(100);
    }
};

QString out_path(const char* name) { return fixtures::work_dir() + "/" + name; }

// 14 s, one key frame a second, so that a start of 12.5 s can be reached by a seek.
const QString& long_clip() {
    // The clip is made on the first call and shared from then on, so tests must not alter it; the
    // one that needs a file rewritten works on a copy. At 5 frames a second, "-g 5" puts a key
    // frame at each full second. If the clip could not be made the path is empty, which callers
    // check before use.
    static const QString path = fixtures::clip("setup_long.mp4", 14, 64, 48, 5, 2, {"-g", "5"});
    return path;
}

const QString& short_clip() {
    static const QString path = fixtures::clip("setup_short.mp4", 1, 64, 48, 10);
    return path;
}

// Reads back a default as a number. The value starts at -1 because av_opt_get_int leaves it
// untouched when the lookup fails, so a missing option shows up as -1 in the comparison and not as
// a random number.
int64_t codec_default_int(AVMediaType type, const char* name) {
    int64_t value = -1;
    av_opt_get_int(state().codec_defaults[type], name, 0, &value);
    return value;
}

// ---- Bit rate, frame size, frame rate, crop -----------------------------------------

TEST_F(EngineSetup, BitrateWarnsBelowOneThousandButAppliesTheValue) {
    struct Case {
        const char* option;
        const char* value;
        int result;
        AVMediaType type;
        int64_t applied;
    };
    // The limit lies between 999 and 1000: 999 returns 0 and warns, 1000 returns 1 without a
    // message. The option name picks the media type, "b" for video and "ab" for audio, while both
    // are read back as "b" on their own type.
    static const Case kCases[] = {{"b", "999", 0, AVMEDIA_TYPE_VIDEO, 999},
                                  {"b", "1000", 1, AVMEDIA_TYPE_VIDEO, 1000},
                                  {"b", "768000", 1, AVMEDIA_TYPE_VIDEO, 768000},
                                  {"ab", "128", 0, AVMEDIA_TYPE_AUDIO, 128},
                                  {"ab", "128000", 1, AVMEDIA_TYPE_AUDIO, 128000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.option) + "=" + c.value);
        // A marker is planted in the error buffer so that silence can be told from an empty
        // message: a setter that succeeds must leave "older message" standing. The same device is
        // used in the other setter tests.
        std::strcpy(state().last_error, "older message");
        EXPECT_EQ(engine_set_bitrate(c.option, c.value), c.result);
        // The applied value is checked for the warning cases as well. A result of 0 here does not
        // mean that the value was refused: "128" for audio returns 0 and 128 is still stored.
        EXPECT_EQ(codec_default_int(c.type, "b"), c.applied);
        EXPECT_STREQ(engine_last_error(),
                     c.result ? "older message"
                              : "WARNING: The bitrate parameter is set too low. It takes bits/s as argument, not "
                                "kbits/s\n");
    }
}

// A text setter's case: the text, the result, the message on failure and two
// expected values afterwards (width x height, or frame rate num / den).
struct TextCase {
    // A null message means that the setter must not touch the last error. For a failing case a and
    // b hold the values set just before the call, not anything taken from the text.
    const char* text;
    int result;
    const char* message;
    int a, b;
};

TEST_F(EngineSetup, FrameSizeAcceptsEvenSizesAndKeepsThePreviousOtherwise) {
    // Either odd dimension is enough for a refusal, and a text that is no size at all, the empty
    // one included, gets a different message. Failing rows expect 640x480, the size set at the top
    // of the loop, which proves that a refused text does not leave a half-changed size such as 321
    // by 480.
    static const TextCase kCases[] = {{"320x240", 1, nullptr, 320, 240},
                                      {"qvga", 1, nullptr, 320, 240},
                                      {"321x240", 0, "Frame size must be a multiple of 2\n", 640, 480},
                                      {"320x241", 0, "Frame size must be a multiple of 2\n", 640, 480},
                                      {"big", 0, "Incorrect frame size\n", 640, 480},
                                      {"", 0, "Incorrect frame size\n", 640, 480}};
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(engine_set_frame_size("640x480"), 1);
        std::strcpy(state().last_error, "older message");
        EXPECT_EQ(engine_set_frame_size(c.text), c.result);
        EXPECT_STREQ(engine_last_error(), c.message ? c.message : "older message");
        EXPECT_EQ(state().settings.frame_width, c.a);
        EXPECT_EQ(state().settings.frame_height, c.b);
    }
}

TEST_F(EngineSetup, FrameRateParsesNumbersFractionsAndAbbreviations) {
    // "29.97" is taken as the decimal 2997/100, while "ntsc" gives the exact 30000/1001; the two
    // differ by about 0.00003, more than the tolerance below, so they cannot be mixed up. A
    // negative rate is refused like an unreadable word, and the 15 set beforehand stays.
    static const TextCase kCases[] = {{"25", 1, nullptr, 25, 1},
                                      {"29.97", 1, nullptr, 2997, 100},
                                      {"30000/1001", 1, nullptr, 30000, 1001},
                                      {"ntsc", 1, nullptr, 30000, 1001},
                                      {"fast", 0, "Incorrect frame rate\n", 15, 1},
                                      {"-5", 0, "Incorrect frame rate\n", 15, 1}};
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(engine_set_frame_rate("15"), 1);
        std::strcpy(state().last_error, "older message");
        EXPECT_EQ(engine_set_frame_rate(c.text), c.result);
        EXPECT_STREQ(engine_last_error(), c.message ? c.message : "older message");
        // The quotient is compared and not numerator and denominator, so an equal fraction in
        // another form passes as well.
        EXPECT_NEAR(av_q2d(state().settings.frame_rate), static_cast<double>(c.a) / c.b, 1e-6);
    }
}

TEST_F(EngineSetup, CropChecksTheBandsAndShrinksTheFrame) {
    struct Case {
        int left, top, right, bottom;
        int result;
        const char* message;
        int width, height; // output size afterwards, from 320x240
    };
    // The bands come in the order left, top, right, bottom. In the first row the width becomes 320
    // - 2 - 6 = 312 and the height 240 - 4 - 8 = 228. The message for an odd band says "Top"
    // whichever side is odd, as the rows with an odd bottom and an odd left show. A top band of
    // 240 would leave no picture, so the full height is already out of range.
    static const Case kCases[] = {
        {2, 4, 6, 8, 1, nullptr, 312, 228},
        {0, 0, 0, 3, 0, "Top crop size must be a multiple of 2\n", 320, 240},
        {1, 0, 0, 0, 0, "Top crop size must be a multiple of 2\n", 320, 240},
        {-2, 0, 0, 0, 0, "Incorrect crop size\n", 320, 240},
        {0, 240, 0, 0, 0,
         "Vertical crop dimensions are outside the range of the original image.\n"
         "Remember to crop first and scale second.\n",
         320, 240}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
        // A successful crop shrinks the stored frame size, so each case starts from a clean job;
        // otherwise the bands of the first row could carry over into the next ones.
        engine_reset();
        ASSERT_EQ(engine_set_frame_size("320x240"), 1);
        std::strcpy(state().last_error, "older message");
        EXPECT_EQ(engine_set_crop(c.left, c.top, c.right, c.bottom), c.result);
        EXPECT_STREQ(engine_last_error(), c.message ? c.message : "older message");
        EXPECT_EQ(state().settings.frame_width, c.width);
        EXPECT_EQ(state().settings.frame_height, c.height);
    }
}

// ---- Generic options ---------------------------------------------------------------

TEST_F(EngineSetup, PrefixedNameSetsTheOptionOnItsMediaType) {
    // engine_set_option reports success as 0 and failure as -1, unlike setters such as
    // engine_set_frame_size, which return 1 for success. Mixing up the two conventions turns a
    // check around.
    EXPECT_EQ(engine_set_option("vb", "512000"), 0);
    EXPECT_EQ(codec_default_int(AVMEDIA_TYPE_VIDEO, "b"), 512000);
    EXPECT_EQ(engine_set_option("ab", "96000"), 0);
    EXPECT_EQ(codec_default_int(AVMEDIA_TYPE_AUDIO, "b"), 96000);
    // Video is read again after the audio option was set: both prefixed names end in the same
    // option "b", and setting one must not spill over to the other media type.
    EXPECT_EQ(codec_default_int(AVMEDIA_TYPE_VIDEO, "b"), 512000);
}

TEST_F(EngineSetup, UnknownOptionNameFailsWithoutMessage) {
    std::strcpy(state().last_error, "older message");
    // An unknown name and a bad value both return -1. Only the message tells them apart: here the
    // old one stays, whereas a rejected value writes a new one.
    EXPECT_EQ(engine_set_option("no_such_option", "1"), -1);
    EXPECT_STREQ(engine_last_error(), "older message");
}

struct OptionCase {
    const char* name;
    const char* value;
};

TEST_F(EngineSetup, RejectedValueNamesTheValueAndTheOption) {
    // The rows mix kinds of value: plain numbers given as words, flag lists with an unknown flag,
    // and a named constant that does not exist. All must end in the same message, built from the
    // name and the value as the caller wrote them.
    static const OptionCase kCases[] = {
        {"g", "many"}, {"flags", "+nonsense"}, {"me_method", "bogus"}, {"rc_lookahead", "soon"}, {"partitions", "+partz9"}};
    for (const OptionCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        std::strcpy(state().last_error, "older message");
        EXPECT_EQ(engine_set_option(c.name, c.value), -1);
        EXPECT_EQ(std::string(engine_last_error()),
                  std::string("Invalid value '") + c.value + "' for option '" + c.name + "'\n");
    }
}

// Every option the front end passes for H.264 targets, including the names that
// moved from the generic set to the libx264 encoder.
TEST_F(EngineSetup, FrontEndH264OptionsAreAccepted) {

    // EXPECT is used and not ASSERT, so one run lists every refused option with its value instead
    // of stopping at the first.
    for (const auto& [name, value] : fixtures::kFrontEndH264Options)
        EXPECT_EQ(engine_set_option(name, value), 0) << name << "=" << value;
}

// ---- Pad colour, stream maps --------------------------------------------------------------

TEST_F(EngineSetup, PadColorConvertsRgbToYuv) {
    struct Case {
        int r, g, b;
        int y, u, v;
    };
    // The results use the full 0 to 255 range: white gives a luma of 255 and black gives 0. Pure
    // red gives a luma of 0.299 * 255, about 76, and its V would come to 255.5, so it ends at 255.
    // Greys have both chroma values at 128.
    static const Case kCases[] = {{0, 0, 0, 0, 128, 128},   {255, 255, 255, 255, 128, 128}, {255, 0, 0, 76, 85, 255},
                                  {0, 0, 255, 29, 255, 107}, {0, 255, 0, 150, 44, 21}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        EXPECT_EQ(engine_set_pad_color(c.r, c.g, c.b), 1);
        const int* yuv = state().settings.pad_color;
        EXPECT_EQ(yuv[0], c.y);
        EXPECT_EQ(yuv[1], c.u);
        EXPECT_EQ(yuv[2], c.v);
    }
}

TEST_F(EngineSetup, StreamMapParsesFileStreamAndOptionalThirdNumber) {
    struct Case {
        const char* text;
        int file, stream, sync;
    };
    // Without a third number, sync takes the stream's number, so "0.1" gives 1 and "2.-1" gives
    // -1. Numbers follow the C prefixes: "0x1a" is hexadecimal 26, "010" is octal 8 and "011" is
    // octal 9. A leading zero therefore changes the value.
    static const Case kCases[] = {{"0.1", 0, 1, 1},        {"0.1:1", 0, 1, 1},           {"3.0:1", 3, 0, 1},
                                  {"0x1a.0x2", 26, 2, 2}, {"010.07:011", 8, 7, 9}, {"2.-1", 2, -1, -1}};
    // The maps are added one after another without a reset, so this also checks that they pile up
    // in the order of the calls; the loop below relies on the index in the table being the index
    // in the state.
    for (const Case& c : kCases) engine_add_stream_map(c.text);
    ASSERT_EQ(state().map_count, static_cast<int>(std::size(kCases)));
    for (size_t k = 0; k < std::size(kCases); ++k) {
        SCOPED_TRACE(kCases[k].text);
        EXPECT_EQ(state().maps[k].file, kCases[k].file);
        EXPECT_EQ(state().maps[k].stream, kCases[k].stream);
        EXPECT_EQ(state().maps[k].sync, kCases[k].sync);
    }
}

// ---- Inputs ------------------------------------------------------------------------------

TEST_F(EngineSetup, InputSeeksOnlyForANonZeroStartAndRecordsTheLimit) {
    struct Case {
        const char* start;
        const char* end;
        int64_t start_us;
        int64_t limit_us;
    };
    // The limit is a length and not an end position: 25.5 s minus 10 s gives 15500000
    // microseconds, and it is not cut to the 14 s the clip lasts. Without an end it is 0, meaning
    // no limit. An empty start counts as zero, and both plain seconds and hours:minutes:seconds
    // are read, with or without leading zeros.
    static const Case kCases[] = {{"0.000", nullptr, 0, 0},
                                  {"", nullptr, 0, 0},
                                  {"12.500", nullptr, 12500000, 0},
                                  {"10.000", "25.500", 10000000, 15500000},
                                  {"00:00:01.500", "0:0:3", 1500000, 1500000}};
    ASSERT_FALSE(long_clip().isEmpty());
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << (c.end ? c.end : "(end)"));
        engine_reset();
        ASSERT_EQ(engine_add_input(long_clip().toUtf8().constData(), c.start, c.end, 0), 1);
        ASSERT_EQ(state().input_count, 1);
        engine::InputFile& input = state().inputs[0];
        EXPECT_EQ(input.duration_limit_us, c.limit_us);
        // Registration checks the file and closes it; the run opens it again at the start.
        EXPECT_EQ(input.ctx, nullptr);
        ASSERT_TRUE(engine::open_input_for_run(input)) << engine_last_error();
        // A container may leave its start time unset, and AV_NOPTS_VALUE is a huge negative number
        // that would wreck the sum below, so it counts as 0. The offset is negative because it is
        // meant to bring the wanted start to time zero: a start of 12.5 s in a file that begins at
        // 0 gives -12500000.
        const int64_t file_start = input.ctx->start_time == AV_NOPTS_VALUE ? 0 : input.ctx->start_time;
        EXPECT_EQ(input.ts_offset_us, -(c.start_us + file_start));

        // The first packet read shows where the file is positioned.
        AVPacket* pkt = av_packet_alloc();
        ASSERT_GE(av_read_frame(input.ctx, pkt), 0);
        // Packet times are in units of the stream's time base, so they are turned into seconds
        // first. For a start of 12.5 s the window runs from 11.45 to 12.55 s, which takes in the
        // key frame at 12 s but not the beginning of the file, where a missing seek would leave
        // the reader.
        const double first_s = pkt->dts * av_q2d(input.ctx->streams[pkt->stream_index]->time_base);
        av_packet_free(&pkt);
        EXPECT_GE(first_s, c.start_us / 1e6 - 1.05); // the key frame before the start, one a second
        EXPECT_LE(first_s, c.start_us / 1e6 + 0.05);
    }
}

// Counts the stream probes the libraries make (each one logs this line at debug level).
std::atomic<int> stream_probes{0};
// The text is searched for in the raw format string, so the arguments need not be expanded. A
// custom callback receives messages of every level, as the level filter sits in FFmpeg's default
// callback; the debug line therefore arrives without raising the log level.
void count_stream_probes(void*, int, const char* fmt, va_list) {
    if (fmt && std::strstr(fmt, "After avformat_find_stream_info()")) ++stream_probes;
}

// What a registration learnt, for comparing two of them.
std::string registration_record() {
    // At least one input must be registered, since the first one is read without a check. All
    // values go into one string, so a single comparison covers them and a mismatch prints both
    // records in full.
    const auto& s = state();
    const engine::InputFile& input = s.inputs[0];
    std::string text = std::string(input.format ? input.format->name : "-") + " " + std::to_string(input.stream_count) +
                       " " + std::to_string(input.duration_us) + " " + std::to_string(input.seek_target_us) + " " +
                       std::to_string(input.ts_offset_us) + " " + std::to_string(s.run_start_time_us) + " " +
                       std::to_string(s.settings.frame_width) + "x" + std::to_string(s.settings.frame_height) + " " +
                       std::to_string(s.settings.frame_rate.num) + "/" + std::to_string(s.settings.frame_rate.den) +
                       " " + std::to_string(s.settings.audio_rate) + " " + std::to_string(s.settings.audio_channels);
    for (unsigned i = 0; i < input.streams->nb_streams; ++i) {
        const AVStream* st = input.streams->streams[i];
        const AVCodecParameters* par = st->codecpar;
        text += " [" + std::to_string(par->codec_id) + " " + std::to_string(par->format) + " " +
                std::to_string(par->width) + "x" + std::to_string(par->height) + " " +
                std::to_string(par->sample_rate) + " " + std::to_string(st->time_base.den) + " " +
                std::to_string(st->r_frame_rate.num) + "/" + std::to_string(st->r_frame_rate.den) + " " +
                std::to_string(st->duration) + " " + std::to_string(par->extradata_size) + "]";
    }
    return text;
}

// Registering the source the probe holds takes the probe's context over: its streams
// are not looked for again, and the registration learns what a fresh one would. A
// source opened otherwise, or changed on disk since, is read afresh.
TEST_F(EngineSetup, RegistrationTakesOverTheProbedSource) {
    const QString sound = fixtures::make("setup_sound.m4a", {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac"});
    const QString rewritten = out_path("setup_rewritten.mp4");
    ASSERT_FALSE(long_clip().isEmpty());
    ASSERT_FALSE(sound.isEmpty());
    struct Case {
        const char* name;
        QString probed;
        QString registered;
        const char* start;
        int probes_at_registration;
        bool rewrite_after_probe;  // the registered file gets the sound's content
        bool setting_after_probe;  // a setting that goes into the open changes
    };
    // A count of 0 means that the probe's context was taken over, 1 that the file was opened and
    // searched anew. The trimmed row shows that a start time alone does not prevent the takeover,
    // while the last row shows that a changed audio rate does, even though the path is the same.
    const Case cases[] = {
        {"the probed source", long_clip(), long_clip(), "0.000", 0, false, false},
        {"the probed source, trimmed", long_clip(), long_clip(), "12.500", 0, false, false},
        {"another source", sound, long_clip(), "0.000", 1, false, false},
        {"changed on disk since", rewritten, rewritten, "0.000", 1, true, false},
        {"opened with other parameters", long_clip(), long_clip(), "0.000", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_reset();
        if (c.probed == rewritten) {
            QFile::remove(rewritten);
            ASSERT_TRUE(QFile::copy(long_clip(), rewritten));
        }
        ASSERT_EQ(engine_probe_open(c.probed.toUtf8().constData(), 0), 1) << engine_last_error();
        if (c.rewrite_after_probe) {
            QFile::remove(rewritten);
            ASSERT_TRUE(QFile::copy(sound, rewritten));
        }
        if (c.setting_after_probe) {
            ASSERT_EQ(engine_set_audio_rate("22050"), 1);
        }

        // The count is cleared only after the probe has been opened, as that open searches for
        // streams too and would otherwise be counted against the registration.
        stream_probes = 0;
        av_log_set_callback(count_stream_probes);
        const int added = engine_add_input(c.registered.toUtf8().constData(), c.start, nullptr, 0);
        // The engine's own callback goes back in before the first check, because a failing ASSERT
        // leaves the test at once and would keep the counting callback in place for the tests that
        // follow.
        engine::install_log_callback();
        ASSERT_EQ(added, 1);
        EXPECT_EQ(stream_probes.load(), c.probes_at_registration);
        EXPECT_EQ(state().probe, nullptr) << "the probe never stays open beside a job";
        // The rewritten file carries the sound's single stream under its old name, so 1 here
        // proves that the new content was read; a stale probe would still report the clip's 2.
        EXPECT_EQ(state().inputs[0].stream_count, c.rewrite_after_probe ? 1 : 2);

        // A registration without the probe learns the same.
        const std::string taken_over = registration_record();
        // The reset also drops the audio rate, so it has to be set again below; otherwise the
        // second registration would run under other conditions than the first and the two records
        // could not be compared.
        engine_reset();
        if (c.setting_after_probe) {
            ASSERT_EQ(engine_set_audio_rate("22050"), 1);
        }
        ASSERT_EQ(engine_add_input(c.registered.toUtf8().constData(), c.start, nullptr, 0), 1);
        EXPECT_EQ(registration_record(), taken_over);
    }
}

TEST_F(EngineSetup, AddedInputSetsOutputSizeRatesAndChannels) {
    // This size is there to be overwritten: adding the input replaces it with the clip's 64x48. An
    // output size that differs from the source therefore has to be set after the input.
    ASSERT_EQ(engine_set_frame_size("320x240"), 1);
    ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
    const auto& st = state().settings;
    EXPECT_EQ(st.frame_width, 64);
    EXPECT_EQ(st.frame_height, 48);
    EXPECT_NEAR(av_q2d(st.frame_rate), 10.0, 1e-6);
    EXPECT_EQ(st.audio_rate, 48000);
    EXPECT_EQ(st.audio_channels, 2);
}

TEST_F(EngineSetup, BadInputIsRefusedAndNamedInTheLastError) {
    const QString missing = out_path("no_such_folder/missing.mp4");
    const QString garbage = out_path("garbage.mp4");
    const QString truncated = out_path("truncated.mp4");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(32768, '\0');
        uint32_t x = 12345;
        // A small generator with a fixed seed gives the same bytes on each run. The multiplication
        // wraps, which is well defined for unsigned numbers, and the top byte is used because the
        // low bits of such a generator repeat after a short period.
        for (auto& b : bytes) b = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
        f.write(bytes);
    }
    {
        // The inner blocks matter: the files are closed at their end, so the data is written out
        // before the engine opens the paths.
        QFile whole(short_clip());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.read(whole.size() / 2));
    }
    for (const QString& path : {missing, garbage, truncated}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(engine_add_input(path.toUtf8().constData(), "0.000", nullptr, 0), 0);
        EXPECT_EQ(state().input_count, 0);
        EXPECT_NE(std::string(engine_last_error()).find(path.toStdString()), std::string::npos) << engine_last_error();
    }
}

// ---- Output ---------------------------------------------------------------------------------

TEST_F(EngineSetup, OutputFormatChosenBeforeTheInputsIsLost) {
    struct Case {
        bool before_input;
        const char* expected;
    };
    // With the format set first, adding the input discards it and the .mp3 extension decides; set
    // afterwards, "ipod" wins over the extension. Callers must therefore add the inputs before
    // they choose a format.
    for (const Case c : {Case{true, "mp3"}, Case{false, "ipod"}}) {
        SCOPED_TRACE(c.expected);
        engine_reset();
        if (c.before_input) {
            ASSERT_EQ(engine_set_output_format("ipod"), 1);
        }
        ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
        if (!c.before_input) {
            ASSERT_EQ(engine_set_output_format("ipod"), 1);
        }
        engine_set_disabled_streams(1, 0, 1);
        engine_set_audio_codec("libmp3lame");
        QFile::remove(out_path("format_lost.mp3"));
        ASSERT_EQ(engine_open_output(out_path("format_lost.mp3").toUtf8().constData()), 1);
        EXPECT_STREQ(state().output->oformat->name, c.expected);
    }
}

TEST_F(EngineSetup, UnknownOutputFormatName) {
    EXPECT_EQ(engine_set_output_format("nosuchmux"), 0);
    EXPECT_STREQ(engine_last_error(), "Unknown input or output format: nosuchmux\n");
}

TEST_F(EngineSetup, OpenOutputCreatesOnlyTheEnabledStreams) {
    struct Case {
        int video_off, audio_off;
        std::vector<AVMediaType> streams;
    };
    const Case cases[] = {{0, 0, {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO}},
                          {1, 0, {AVMEDIA_TYPE_AUDIO}},
                          {0, 1, {AVMEDIA_TYPE_VIDEO}},
                          {1, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "video off " << c.video_off << ", audio off " << c.audio_off);
        engine_reset();
        ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
        engine_set_disabled_streams(c.video_off, c.audio_off, 1);
        QFile::remove(out_path("disabled.mp4"));
        ASSERT_EQ(engine_open_output(out_path("disabled.mp4").toUtf8().constData()), 1);
        // The container's streams and the engine's slots are counted separately and must agree.
        // Video comes before audio when both are on, and with both off the output still opens,
        // with nothing in it.
        ASSERT_EQ(state().output->nb_streams, c.streams.size());
        ASSERT_EQ(state().out_slots.size(), c.streams.size());
        for (size_t i = 0; i < c.streams.size(); ++i) EXPECT_EQ(state().out_slots[i].type, c.streams[i]);
    }
    // The last job has no stream at all: the run fails and still resets the job.
    EXPECT_EQ(engine_run(nullptr), 1);
    EXPECT_STREQ(engine_last_error(), "Output file does not contain any stream\n");
    EXPECT_EQ(state().input_count, 0);
}

// The rate-control buffer starts three quarters full unless an initial fill is given,
// whatever an encoder's own defaults say (libx264's is -1, "not given").
TEST_F(EngineSetup, VideoEncoderStartsWithItsBufferThreeQuartersFull) {
    const struct {
        const char* encoder;
        const char* initial_fill;  // null: not given
        int expected;
    } cases[] = {
        {"libx264", nullptr, 1500000},
        {"mpeg4", nullptr, 1500000},
        {"libx264", "1000000", 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.encoder << " " << (c.initial_fill ? c.initial_fill : "-"));
        engine_reset();
        ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
        engine_set_disabled_streams(0, 1, 1);
        ASSERT_EQ(engine_set_video_codec(c.encoder), 1);
        ASSERT_EQ(engine_set_option("bufsize", "2000000"), 0);
        if (c.initial_fill) {
            ASSERT_EQ(engine_set_option("rc_init_occupancy", c.initial_fill), 0);
        }
        QFile::remove(out_path("initial_fill.mp4"));
        ASSERT_EQ(engine_open_output(out_path("initial_fill.mp4").toUtf8().constData()), 1) << engine_last_error();
        ASSERT_EQ(state().out_slots.size(), 1u);
        ASSERT_NE(state().out_slots[0].enc, nullptr);
        EXPECT_EQ(state().out_slots[0].enc->rc_initial_buffer_occupancy, c.expected);
    }
}

TEST_F(EngineSetup, OutputFailureLeavesNoOutputAndNamesThePath) {
    struct Case {
        const char* name;
        const char* format; // message with one %s for the path
    };
    static const Case kCases[] = {{"no_such_folder/out.mp4", "Could not open '%s'\n"},
                                  {"out.nosuchextension", "Unable to find a suitable output format for '%s'\n"}};
    // The input is added once for both cases: a failed open must leave the job usable, so that the
    // second attempt gets as far as its own error.
    ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = out_path(c.name).toStdString();
        EXPECT_EQ(engine_open_output(path.c_str()), 0);
        char expected[2048];
        std::snprintf(expected, sizeof expected, c.format, path.c_str());
        EXPECT_STREQ(engine_last_error(), expected);
        EXPECT_EQ(state().output, nullptr);
    }
}

TEST_F(EngineSetup, RunWithoutInputFailsAndNotifiesNobody) {
    int posts = 0;
    RunContext context;
    context.target.receiver = &posts;
    // A lambda without captures can serve as a plain function pointer, so the counter travels
    // through the receiver pointer. It must outlive the run, which it does as a local of this
    // test.
    context.target.post = [](void* receiver, int) { ++*static_cast<int*>(receiver); };
    EXPECT_EQ(engine_run(&context), 1);
    EXPECT_STREQ(engine_last_error(), "Must supply at least one input file\n");
    EXPECT_EQ(posts, 0);
}

// ---- Job reset ---------------------------------------------------------------------------------

TEST_F(EngineSetup, JobResetRestoresSettingsButKeepsKeepAspect) {
    enum class End { Reset, FailedRun, ConvertedRun };
    // The job can end by a reset, a failed run or a finished one, and each must leave the same
    // state. There is no reset between the rounds, so the next round also starts from what the
    // previous ending left.
    for (const End end : {End::Reset, End::FailedRun, End::ConvertedRun}) {
        SCOPED_TRACE(static_cast<int>(end));
        engine_set_keep_aspect(1);
        ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
        engine_add_stream_map("0.0:0");
        engine_add_stream_map("0.1:1");
        // The settings follow the input on purpose, since adding it writes the clip's own rates
        // and channels over them. Each value differs from the one expected after the reset, so a
        // setting that is not restored shows up.
        ASSERT_EQ(engine_set_frame_rate("30000/1001"), 1);
        engine_set_audio_rate("22050");
        engine_set_audio_channels("2");
        engine_set_keep_aspect(0);
        engine_set_volume(512);
        engine_set_video_sync(2);
        engine_set_audio_sync(100);
        engine_set_pad_color(255, 0, 0);
        ASSERT_EQ(engine_set_option("g", "12"), 0);
        // Switching off the streams gives an output that opens but has nothing to convert, a
        // simple way to make the run fail after the job is fully set up.
        if (end == End::FailedRun) engine_set_disabled_streams(1, 1, 1);
        QFile::remove(out_path("reset.mp4"));
        ASSERT_EQ(engine_open_output(out_path("reset.mp4").toUtf8().constData()), 1);

        switch (end) {
        case End::Reset:
            EXPECT_EQ(engine_reset(), 1);
            break;
        case End::FailedRun:
            EXPECT_EQ(engine_run(nullptr), 1);
            break;
        case End::ConvertedRun:
            EXPECT_EQ(engine_run(nullptr), 0) << engine_last_error();
            break;
        }

        const auto& s = state();
        EXPECT_EQ(s.settings.frame_rate.num, 25);
        EXPECT_EQ(s.settings.frame_rate.den, 1);
        EXPECT_EQ(s.settings.audio_rate, 44100);
        EXPECT_EQ(s.settings.audio_channels, 1);
        EXPECT_EQ(s.settings.volume, 256);
        EXPECT_EQ(s.settings.video_sync, 1);
        EXPECT_EQ(s.settings.audio_sync, 0);
        EXPECT_EQ(s.settings.frame_width, 0);
        EXPECT_EQ(s.settings.frame_height, 0);
        // The start-up pad colour has a luma of 16, which differs from what setting black gives:
        // engine_set_pad_color(0, 0, 0) stores 0, 128, 128.
        EXPECT_EQ(s.settings.pad_color[0], 16);
        EXPECT_EQ(s.settings.pad_color[1], 128);
        EXPECT_EQ(s.settings.pad_color[2], 128);
        EXPECT_EQ(s.keep_aspect, 0);
        EXPECT_EQ(s.input_count, 0);
        EXPECT_EQ(s.map_count, 0);
        EXPECT_EQ(s.maps[0].file, -1);
        EXPECT_EQ(s.maps[1].stream, -1);
        EXPECT_TRUE(s.applied_options.empty());
        EXPECT_EQ(s.output, nullptr);
        EXPECT_EQ(s.stop.load(), 0);
    }
}

// ---- Letterbox ----------------------------------------------------------------------------------

TEST(EngineLetterbox, FitsThePictureWithEvenBorders) {
    struct Case {
        int out_w, out_h, src_w, display_h;
        int top, bottom, left, right;
    };
    // In the second row the picture is 320 * 640 / 480 = 426 wide, which leaves 54 columns, 27 a
    // side; the left border drops to the even 26 and the right one takes 28. In the sixth, a
    // height of 320 * 356 / 640 = 178 leaves 62 rows, split 30 and 32 for the same reason. The
    // borders still add up to the space left over.
    static const Case kCases[] = {
        {320, 240, 640, 360, 30, 30, 0, 0},   // 16:9 into 4:3
        {480, 320, 640, 480, 0, 0, 26, 28},   // 4:3 into 3:2, odd side border
        {320, 240, 720, 405, 30, 30, 0, 0},   // 720x480 with SAR 32:27 shows as 16:9
        {320, 240, 640, 480, 0, 0, 0, 0},     // same aspect
        {320, 240, 1920, 1080, 30, 30, 0, 0},
        {320, 240, 640, 356, 30, 32, 0, 0},   // odd top border moves one row down
        {320, 240, 480, 480, 0, 0, 40, 40}};  // square into 4:3
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.src_w << "x" << c.display_h << " into " << c.out_w << "x" << c.out_h);
        const engine::Letterbox box = engine::compute_letterbox(c.out_w, c.out_h, c.src_w, c.display_h);
        EXPECT_EQ(box.top, c.top);
        EXPECT_EQ(box.bottom, c.bottom);
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.right, c.right);
    }
}

// ---- CPU usage ------------------------------------------------------------------------------------

TEST_F(EngineSetup, CpuUsageBelowTenCountsAsTen) {
    struct Case {
        int percent;
        float fraction;
    };
    // Shares below 10 are raised to 10, so 0 and 5 both give 0.1 and the fraction never reaches
    // zero in these cases; from 10 on it is the percentage divided by 100.
    for (const Case c : {Case{0, 0.1f}, Case{5, 0.1f}, Case{10, 0.1f}, Case{50, 0.5f}, Case{100, 1.0f}}) {
        engine_set_cpu_usage(c.percent);
        EXPECT_FLOAT_EQ(state().cpu_fraction.load(), c.fraction) << c.percent;
    }
    // A whole run at the lowest share still ends.
    engine_set_cpu_usage(0);
    ASSERT_EQ(engine_add_input(short_clip().toUtf8().constData(), "0.000", nullptr, 0), 1);
    ASSERT_EQ(engine_open_output(out_path("cpu_zero.mp4").toUtf8().constData()), 1);
    EXPECT_EQ(engine_run(nullptr), 0) << engine_last_error();
}

} // namespace
