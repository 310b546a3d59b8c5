// The "Source" frame-rate choice: the output keeps the rate of its (first) source
// when the device plays it, so film and PAL material is neither repeated nor dropped
// into judder. It is resolved to a number before the job is configured, so the engine,
// the H.264 level and the job's amount of work all see the rate actually written.
#pragma once

#include <QString>

// The highest rate every current device plays.
inline constexpr double kDeviceMaxFramesPerSecond = 30.0;

// The rate "Source" gives when the source's own rate is not known.
inline constexpr char kUnknownSourceFrameRate[] = "29.97";

// The choice's text as the profiles and the options pane show it.
inline constexpr char kSourceFrameRate[] = "Source";

// "Source", in any case and with blanks around it (the command line takes "source").
bool is_source_frame_rate(const QString& text);

// The rate an output of a source of source_fps frames per second gets, as the options'
// decimal text ("23.976", "25", "29.97", "15"):
//   - at or below max_fps: the source's own rate;
//   - above it: every second (third, ...) picture, the first such rate at or below
//     max_fps, so 50 gives 25, 59.94 gives 29.97, 60 gives 30, 48 gives 24, 120 gives 30;
//     when that would fall below 20 frames per second (35 would give 17.5), motion is
//     smoother at max_fps itself;
//   - not known (0 or less): kUnknownSourceFrameRate (or max_fps where that is lower).
QString playable_frame_rate(double source_fps, double max_fps = kDeviceMaxFramesPerSecond);

// The probe's text of a video stream's rate ("25.000 fps", "29.97"); 0 when unreadable.
double probed_frame_rate(const QString& text);

// The frame rate a job is configured with: the setting itself, or for "Source" the
// playable rate of first_source_rate (the probe's text of the job's first source) at
// no more than max_fps.
QString job_frame_rate(const QString& setting, const QString& first_source_rate,
                       double max_fps = kDeviceMaxFramesPerSecond);

// The highest rate "Source" may give among a profile's frame-rate choices: the highest
// number among them, at most kDeviceMaxFramesPerSecond; that maximum when none is a number.
double source_rate_limit(const QStringList& frame_rate_choices);

// The text the engine is given for a job's rate. The NTSC rates, which the options
// write as decimals ("23.976", "29.97", "59.94"), are exactly 1000/1001 of the whole
// numbers: the engine gets that fraction ("30000/1001"), the rate players and cameras
// use, rather than the decimal's own (2997/100), against which an NTSC source gains a
// picture every nine hours. Any other text goes as it is.
QString engine_frame_rate_text(const QString& rate);
