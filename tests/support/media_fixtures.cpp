#include "media_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fixtures {

QString work_dir() {
    static QTemporaryDir dir(QDir::tempPath() + "/clipvane-test-XXXXXX");
    return dir.path();
}

QString fresh_folder(const QString& name) {
    const QString path = work_dir() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

int run(const QString& program, const QStringList& args, QString* out_text, int timeout_ms) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted()) return -1;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeout_ms)) {
        p.kill();
        p.waitForFinished();
        return -2;
    }
    if (out_text) *out_text = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
}

QString make(const QString& name, const QStringList& args) {
    const QString out = QFileInfo(name).isAbsolute() ? name : work_dir() + "/" + name;
    QStringList all{"-hide_banner", "-loglevel", "error", "-y"};
    all << args << out;
    QString text;
    const int rc = run("ffmpeg", all, &text);
    if (rc != 0) {
        ADD_FAILURE() << "ffmpeg failed for " << name.toStdString() << ": " << text.toStdString();
        return {};
    }
    return out;
}

QString clip(const QString& name, double seconds, int width, int height, double fps, int audio_channels,
             const QStringList& extra_args) {
    const QString size = QString("%1x%2").arg(width).arg(height);
    QStringList args{
        "-f", "lavfi", "-i", QString("testsrc2=size=%1:rate=%2:duration=%3").arg(size).arg(fps).arg(seconds),
        "-f", "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)};
    args << "-ac" << QString::number(audio_channels);
    args << extra_args;
    return make(name, args);
}

QString two_language_clip(const QString& name, double seconds, int width, int height, const QStringList& extra_args) {
    const QString duration = QString::number(seconds);
    QStringList args{"-f",
                     "lavfi",
                     "-i",
                     QString("testsrc2=size=%1x%2:rate=25:duration=%3").arg(width).arg(height).arg(duration),
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=frequency=440:duration=" + duration,
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=frequency=880:duration=" + duration,
                     "-map",
                     "0",
                     "-map",
                     "1",
                     "-map",
                     "2",
                     "-c:v",
                     "libx264",
                     "-preset",
                     "ultrafast",
                     "-c:a",
                     "aac",
                     "-metadata:s:a:0",
                     "language=eng",
                     "-metadata:s:a:1",
                     "language=fre"};
    args << extra_args;
    return make(name, args);
}

QJsonObject probe(const QString& path) {
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject stream(const QJsonObject& probed, const QString& codec_type) {
    for (const auto& s : probed["streams"].toArray())
        if (s.toObject()["codec_type"].toString() == codec_type) return s.toObject();
    return {};
}

int count_video_frames(const QString& path) {
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=nb_read_frames", "-of", "default=nw=1:nk=1", path});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

}  // namespace fixtures
