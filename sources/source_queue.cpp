#include "source_queue.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "app_settings.h"
#include "decimal_text.h"
#include "engine.h"
#include "local_path.h"
#include "output_settings_check.h"
#include "shown_numbers.h"
#include "string_table.h"

namespace {

constexpr double kMBPerGB = 1024.0;

QString total_text(int64_t kb, int mb_id, int gb_id) {
    const double megabytes = static_cast<double>(kb) / 1024.0;
    const bool in_gb = megabytes > kMBPerGB;
    return with_shown_decimal(clipvane_string(in_gb ? gb_id : mb_id), in_gb ? megabytes / kMBPerGB : megabytes);
}

}  // namespace

SourceQueue::SourceQueue(SourceProbe& probe, int output_bitrate_kbps, SourcePictures pictures)
    : probe_(probe), pictures_(pictures), output_bitrate_(output_bitrate_kbps) {}

std::unique_ptr<SourceItem> InspectForQueue(SourceProbe& probe, const QString& given_path, bool use_directshow,
                                            bool join_mode, int output_bitrate_kbps, SourcePictures pictures,
                                            QString* refusal, QString* queued_path) {
    // A name Qt has turned into text (a file dialog's, a dropped file's) is looked up
    // again by its bytes.
    const QString path = local_path::Recover(given_path);
    *queued_path = path;
    const QByteArray error_before = engine_last_error();
    if (!CheckSourceForQueue(probe, path, &use_directshow)) {
        // Nothing there is not a file the decoders failed on: say which it is.
        if (local_path::IsMissing(path)) {
            *refusal = missing_file_message(path);
            return nullptr;
        }
        *refusal = open_failure_message(path);
        // Under the message, the decoders' own reason (a missing plug-in, say) when the
        // check left a new one: it tells the user what to install.
        const QByteArray reason = QByteArray(engine_last_error()).trimmed();
        if (!reason.isEmpty() && reason != error_before.trimmed())
            *refusal += QLatin1Char('\n') + QString::fromUtf8(reason);
        return nullptr;
    }
    auto item = std::make_unique<SourceItem>(probe, output_bitrate_kbps, use_directshow, pictures);
    if (!item->InspectSource(path, join_mode)) {
        *refusal = item->refusal_message();
        return nullptr;
    }
    return item;
}

int SourceQueue::AddSource(const QString& given_path, bool use_directshow, bool join_mode, QString* refusal,
                           const QString& output_subfolder) {
    QString path;
    std::unique_ptr<SourceItem> item =
        InspectForQueue(probe_, given_path, use_directshow, join_mode, output_bitrate_, pictures_, refusal, &path);
    if (!item) return -1;
    item->set_output_subfolder(output_subfolder);
    const int row = AppendInspected(path, std::move(item), join_mode);
    Select(row);
    return row;
}

int SourceQueue::AppendInspected(const QString& path, std::unique_ptr<SourceItem> item, bool join_mode) {
    // The join option or the bit rate may have changed while the item was inspected.
    item->EnableOutputName(join_mode);
    if (item->output_bitrate() != output_bitrate_) item->SetOutputBitrate(output_bitrate_);
    rows_.push_back(Row{path, std::move(item)});
    return row_count() - 1;
}

int SourceQueue::InsertSourceRow(int index, const QString& path, bool use_directshow, bool join_mode,
                                 int output_bitrate_kbps, QString* refusal) {
    auto item = std::make_unique<SourceItem>(probe_, output_bitrate_kbps, use_directshow, pictures_);
    if (!item->InspectSource(path, join_mode)) {
        *refusal = item->refusal_message();
        return -1;
    }
    const int row = std::clamp(index, 0, row_count());
    rows_.insert(rows_.begin() + row, Row{path, std::move(item)});
    if (selected_ >= row) ++selected_;
    return row;
}

bool SourceQueue::RemoveSelected() {
    if (selected_ < 0) return false;
    const int removed = selected_;
    // The next row takes the place; after the last row the previous one does.
    const int neighbour = removed + 1 < row_count() ? removed : removed - 1;
    rows_.erase(rows_.begin() + removed);
    selected_ = -1;
    Select(neighbour);
    return true;
}

bool SourceQueue::ClearQueue() {
    if (rows_.empty()) return false;
    rows_.clear();
    selected_ = -1;
    return true;
}

bool SourceQueue::MoveSelectedUp() {
    if (!CanMoveUp()) return false;
    std::swap(rows_[static_cast<std::size_t>(selected_)].item, rows_[static_cast<std::size_t>(selected_ - 1)].item);
    const int target = selected_ - 1;
    Select(target);
    return true;
}

bool SourceQueue::MoveSelectedDown() {
    if (!CanMoveDown()) return false;
    std::swap(rows_[static_cast<std::size_t>(selected_)].item, rows_[static_cast<std::size_t>(selected_ + 1)].item);
    const int target = selected_ + 1;
    Select(target);
    return true;
}

void SourceQueue::Select(int row) {
    if (row < 0 || row >= row_count()) row = -1;
    for (int i = 0; i < row_count(); ++i) item(i).set_selected(i == row);
    selected_ = row;
}

void SourceQueue::SetJoinMode(bool join) {
    for (Row& row : rows_) row.item->EnableOutputName(join);
}

int64_t SourceQueue::SetOutputBitrateAll(int kbps) {
    output_bitrate_ = kbps;
    for (Row& row : rows_) row.item->SetOutputBitrate(kbps);
    return SumTargetSizeKB();
}

int64_t SourceQueue::SumTargetSizeKB() const {
    int64_t sum = 0;
    for (const Row& row : rows_) sum += row.item->target_size_kb();
    return sum;
}

int64_t SourceQueue::SumSourceSizeKB() const {
    int64_t sum = 0;
    for (const Row& row : rows_) sum += row.item->source_size_kb();
    return sum;
}

std::vector<JobSource> SourceQueue::JobSources() const {
    std::vector<JobSource> sources;
    sources.reserve(rows_.size());
    for (const Row& row : rows_) sources.push_back(row.item->job_source());
    return sources;
}

QString TargetTotalText(int64_t target_kb) {
    return total_text(target_kb, strings::kTotalTargetSizeMB, strings::kTotalTargetSizeGB);
}

QString SourceTotalText(int64_t source_kb) {
    return total_text(source_kb, strings::kTotalSourceSizeMB, strings::kTotalSourceSizeGB);
}

int TotalOutputBitrate(const QString& format, const QString& video_bitrate, const QString& audio_bitrate) {
    // Each text saturates at the long range, so each is first brought into int's range;
    // their sum then fits 64 bits on every platform.
    const auto as_int = [](const QString& text) { return std::clamp<int64_t>(read_long(text), INT_MIN, INT_MAX); };
    OutputSettings format_only;
    format_only.format = format;
    // "Music" writes no video: its files hold the audio alone.
    const int64_t video_kbps = format_only.audio_only() ? 0 : as_int(video_bitrate);
    return static_cast<int>(std::clamp<int64_t>(video_kbps + as_int(audio_bitrate), 0, INT_MAX));
}

int InitialOutputBitrate() {
    app_settings::Store store;
    // A saved rate the options would not take counts as its default, as the options
    // pane reads it.
    const auto saved = [&store](const char* key, const char* fallback, long low, long high) {
        const QString value = store->value(QLatin1String(key)).toString();
        return is_whole_number_within(value, low, high) ? value : QLatin1String(fallback);
    };
    using namespace app_settings;
    return TotalOutputBitrate(store->value(QLatin1String(kFormat), QLatin1String(kDefaultFormat)).toString(),
                              saved(kVideoBitrate, kDefaultVideoBitrate, kMinVideoKbps, kMaxVideoKbps),
                              saved(kAudioBitrate, kDefaultAudioBitrate, kMinAudioKbps, kMaxAudioKbps));
}

QString LastPath() {
    app_settings::Store store;
    // Outside input like every saved value: what no one could have chosen is not offered.
    const QString path = store->value(QString::fromLatin1(app_settings::kLastPath)).toString();
    return is_usable_path_text(path) ? path : QString();
}

void SetLastPath(const QString& path) {
    app_settings::Store store;
    store->setValue(QString::fromLatin1(app_settings::kLastPath), path);
}
