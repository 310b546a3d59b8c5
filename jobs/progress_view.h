// What a running job's progress lines mean to the person watching.
//
// The engine writes one line about twice a second, six ":"-separated fields:
//   frames : speed " (fps)" : bit rate " Kbps" : size " MB" : output position s : elapsed s
// ProgressLine splits it; ProgressView turns the lines of one job into the texts and
// the percentage a progress display shows (elapsed, remaining, frame, speed, size,
// bit rate), and, when the job is one of several files (BatchPlace), the file's number
// and the whole batch's percentage and time left. The GUI dialog and the command line
// both show a ProgressView.
#pragma once

#include <QString>
#include <cstdint>
#include <map>

struct ProgressLine {
    QString frames;   // field 1
    QString speed;    // field 2, "25 (fps)"
    QString bitrate;  // field 3, "768 Kbps"
    QString size;     // field 4, "1.2 MB"
    QString position; // field 5, output position in seconds
    QString elapsed;  // field 6, elapsed seconds

    // Splits at the first five ":" from the left; the sixth field is the rest of the
    // line. Fields the line does not reach stay empty.
    static ProgressLine parse(const QString& line);
};

// Where a job stands in its batch. The kept seconds weigh the jobs: a long file is
// more of the batch than a short one.
struct BatchPlace {
    int job_number = 1;             // 1 for the first job
    int job_count = 1;              // jobs of the batch
    double seconds_before = 0.0;    // kept seconds of the jobs before this one
    double job_seconds = 0.0;       // kept seconds of this job
    double batch_seconds = 0.0;     // kept seconds of every job of the batch
    double elapsed_before_s = 0.0;  // how long the jobs before this one ran
};

class ProgressView {
public:
    // Longest remaining time that is shown (60 hours); longer estimates are not.
    static constexpr long long kMaxRemainingSeconds = 216000;

    // job_total: frames to produce, or seconds for audio-only jobs.
    ProgressView(uint64_t job_total, bool audio_only, const BatchPlace& place = BatchPlace{});

    void update(const ProgressLine& line);

    const QString& frame_text() const { return frame_text_; }     // field 1, or "n/a"
    const QString& speed_text() const { return speed_text_; }     // field 2, or "n/a"
    const QString& bitrate_text() const { return bitrate_text_; } // field 3
    const QString& size_text() const { return size_text_; }       // field 4, in the user's form
    const QString& elapsed_text() const { return elapsed_text_; } // "%02d:%02d:%02d"
    // The last estimate that could be made; empty until then.
    const QString& remaining_text() const { return remaining_text_; }
    int percent() const { return percent_; } // 0..100
    bool audio_only() const { return audio_only_; }

    // The job is one of several files.
    bool several_files() const { return place_.job_count > 1; }
    const BatchPlace& place() const { return place_; }
    // "File 2 of 5".
    QString file_text() const;
    // The whole batch: its percentage done and the time it still needs ("" until that
    // can be estimated, or beyond 60 hours).
    int batch_percent() const { return batch_percent_; }
    const QString& batch_remaining_text() const { return batch_remaining_text_; }

private:
    void update_batch(double job_fraction, double elapsed_s);

    uint64_t job_total_;
    bool audio_only_;
    BatchPlace place_;
    QString frame_text_;
    QString speed_text_;
    QString bitrate_text_;
    QString size_text_;
    QString elapsed_text_;
    QString remaining_text_;
    int percent_ = 0;
    int batch_percent_ = 0;
    QString batch_remaining_text_;
};

// The whole batch while several of its jobs run at once: the kept seconds of the jobs
// that ended and the done part of the running ones, over the batch's seconds (without
// lengths every job counts the same); the time left at the pace kept since the batch
// began.
class BatchTotal {
public:
    BatchTotal() = default;
    BatchTotal(double batch_seconds, int job_count) : batch_seconds_(batch_seconds), job_count_(job_count) {}

    // The job in lane begins (place: its BatchPlace), moves on (its percent), ends.
    void started(int lane, const BatchPlace& place);
    void progressed(int lane, int percent);
    void ended(int lane);
    // elapsed_s: since the batch began.
    void update(double elapsed_s);

    int percent() const { return percent_; }
    const QString& remaining_text() const { return remaining_text_; }
    int running() const { return static_cast<int>(running_.size()); }
    int ended_jobs() const { return ended_; }

private:
    struct Running {
        double seconds = 0.0;
        double fraction = 0.0;
    };
    double batch_seconds_ = 0.0;
    int job_count_ = 1;
    double seconds_done_ = 0.0;  // of the jobs that ended
    int ended_ = 0;
    std::map<int, Running> running_;
    int percent_ = 0;
    QString remaining_text_;
};
