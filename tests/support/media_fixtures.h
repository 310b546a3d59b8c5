// Small media fixtures made at test time with the ffmpeg tool, and ffprobe reading.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace fixtures {

// Folder for this test run's files (removed when the process ends).
QString work_dir();

// An empty folder of that name (or relative path) in work_dir(), emptied if it was there.
QString fresh_folder(const QString& name);

// Runs the ffmpeg tool with -y and the given arguments; the last argument is the output,
// placed in work_dir() when it is a bare name. Returns the output's full path, or an
// empty string (and records a test failure) when ffmpeg fails.
QString make(const QString& name, const QStringList& args);

// A test clip: testsrc2 video and a sine tone. Arguments such as "-r 23.976" or
// "-ac 6" may be added through extra_args (applied to the output).
QString clip(const QString& name, double seconds, int width, int height, double fps, int audio_channels = 2,
             const QStringList& extra_args = {});

// A clip with two audio languages: testsrc2 at 25 fps, then English at 440 Hz and French
// ("fre") at 880 Hz, both AAC unless extra_args (applied to the output) say otherwise.
QString two_language_clip(const QString& name, double seconds, int width, int height,
                          const QStringList& extra_args = {});

// ffprobe -show_format -show_streams as JSON ("format", "streams").
QJsonObject probe(const QString& path);
// The first stream of a type ("video" / "audio") from probe(); empty when none.
QJsonObject stream(const QJsonObject& probed, const QString& codec_type);
// Number of video frames, counted by decoding (-count_frames).
int count_video_frames(const QString& path);

// Runs a program and returns its exit code; output collected into out_text when given.
int run(const QString& program, const QStringList& args, QString* out_text = nullptr, int timeout_ms = 300000);

}  // namespace fixtures
