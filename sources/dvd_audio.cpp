#include "dvd_audio.h"

#include <QFileInfo>

#include "engine.h"
#include "ifo.h"
#include "local_path.h"
#include "decimal_text.h"

namespace {

// The language and purpose texts an IFO declares fit this buffer many times over.
constexpr int kAttributeTextCapacity = 255;

// MPEG audio streams of a program stream: start codes 0x1C0 .. 0x1DF.
constexpr int kMpegAudioFirstStartCode = 0x1C0;
constexpr int kMpegAudioLastStartCode = 0x1DF;

}  // namespace

DvdTitleFile check_dvd_title_file(const QString& path) {
    DvdTitleFile title;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.mid(dot).toLower() != QLatin1String(".vob")) return title;
    // The folder part as the path spells it, separator included.
    const QString folder = path.left(path.size() - name.size());
    title.vmg_ifo_path = folder + QStringLiteral("VIDEO_TS.IFO");
    if (!local_path::Exists(title.vmg_ifo_path)) return title;
    title.is_title_file = true;

    const QString base = name.left(dot);
    if (base.toUpper() == QLatin1String("VIDEO_TS")) return title;
    const qsizetype vob_sep = base.lastIndexOf(QLatin1Char('_'));
    if (vob_sep < 0) return title;
    const QString title_set_name = base.left(vob_sep);
    const qsizetype set_sep = title_set_name.lastIndexOf(QLatin1Char('_'));
    if (set_sep < 0) return title;
    title.vob_number = static_cast<int>(read_long(base.mid(vob_sep + 1)));
    title.title_set = static_cast<int>(read_long(title_set_name.mid(set_sep + 1)));
    title.vts_ifo_path = folder + title_set_name + QStringLiteral("_0.IFO");
    return title;
}

int dvd_audio_slot(const DvdAudioStreamIds& ids, int container_stream_id) {
    int id = container_stream_id;
    if (id >= kMpegAudioFirstStartCode && id <= kMpegAudioLastStartCode) id &= 0xFF;
    for (int k = 0; k < kDvdAudioSlots; ++k) {
        if (ids[static_cast<std::size_t>(k)] == -1) break;
        if (ids[static_cast<std::size_t>(k)] == id) return k;
    }
    return -1;
}

DvdAudioLanguages::DvdAudioLanguages(const DvdTitleFile& title) : title_(title), vmg_(std::make_unique<IFO>()) {
    stream_ids_.fill(-1);
    vmg_->Load(title.vmg_ifo_path);
    if (title.title_set <= 0) return;
    IFO vts;
    vts.Load(title.vts_ifo_path);
    vts.BuildPgcStreamList(title.vob_number == 0 ? IFO::kMenuDomain : IFO::kTitleDomain);
    const std::vector<PgcStreamRecord>& records = vts.GetPgcStreamRecords(0);
    if (!records.empty()) {
        const PgcStreamRecord& first = records.front();
        for (std::size_t k = 0; k < stream_ids_.size(); ++k) {
            if (first.audio_available[k] == 0) break;
            stream_ids_[k] = first.audio_stream_id[k];
        }
        for (std::size_t k = 0; k < first.subpicture_available.size(); ++k) {
            if (first.subpicture_available[k] == 0) continue;
            char code[3] = {};
            vmg_->GetSubpictureAttributes(title.title_set, static_cast<int>(k), code);
            subpicture_languages_.emplace(first.subpicture_stream_id[k], QByteArray(code));
        }
    }
    vts.Release();
}

DvdAudioLanguages::~DvdAudioLanguages() {
    vmg_->Release();
}

QString DvdAudioLanguages::language_part(int container_stream_id) const {
    const int slot = dvd_audio_slot(stream_ids_, container_stream_id);
    if (slot < 0) return QString();
    char code[3] = {};
    char text[kAttributeTextCapacity] = {};
    if (vmg_->GetAudioAttributes(title_.title_set, slot, code, text, kAttributeTextCapacity) < 0) return QString();
    return QString::fromWCharArray(engine_language_name2(code)) + QString::fromUtf8(text) + QStringLiteral(", ");
}

QByteArray DvdAudioLanguages::language_code(int container_stream_id) const {
    const int slot = dvd_audio_slot(stream_ids_, container_stream_id);
    if (slot < 0) return QByteArray();
    char code[3] = {};
    char text[kAttributeTextCapacity] = {};
    if (vmg_->GetAudioAttributes(title_.title_set, slot, code, text, kAttributeTextCapacity) < 0) return QByteArray();
    return QByteArray(code);
}
