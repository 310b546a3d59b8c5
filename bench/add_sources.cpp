// Adding sources to the queue, in process: for each file the queue's first look
// (probe open and description), the source item's inspection (probe, description,
// first-picture grab, the thumbnail's picture) and, in the second measurement, the
// row's widgets as the desktop program shows them. Prints the time and the grabs per
// source, and what registering a source as a job's input costs right after its
// inspection and without it. Not a test: it never fails on timing.
//
// With --many, the files are added to the window once, as a user adds a folder: the
// figures of many_files().
//
//   bench_add_sources [--rounds N] FILE...
//   bench_add_sources --many FILE...
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "CMovaraView.h"
#include "CInfoListCtrl.h"
#include "COperateBitmap.h"
#include "engine_threads.h"
#include "engine.h"
#include "source_queue.h"

namespace {

// Processor time of the whole process (decoder threads included), in ms.
double processor_ms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The engine's probe, with its grabs counted.
class CountingProbe final : public SourceProbe {
public:
    int open(const char* path, int use_directshow) override { return live_.open(path, use_directshow); }
    int close() override { return live_.close(); }
    int info_estimate(MediaInfo* info) override { return live_.info_estimate(info); }
    int grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us) override {
        ++grabs;
        return live_.grab_frame(time_text, picture, position_us);
    }
    int grab_cover(PreviewImage* picture) override {
        ++grabs;
        return live_.grab_cover(picture);
    }
    int video_decoder() override { return live_.video_decoder(); }
    int grabs = 0;

private:
    LiveSourceProbe live_;
};

// The queue without widgets; the thumbnail's picture is made as the row makes it.
double add_to_queue(const QStringList& files, int* grabs) {
    CountingProbe probe;
    SourceQueue queue(probe, 1360);
    QElapsedTimer clock;
    clock.start();
    for (const QString& file : files) {
        QString refusal;
        const int row = queue.AddSource(file, false, false, &refusal);
        if (row < 0) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(refusal));
            continue;
        }
        const PreviewImage& preview = queue.item(row).preview();
        if (queue.item(row).has_picture()) COperateBitmap::RgbToImage(preview.width, preview.height, preview.data);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    probe.close();
    *grabs = probe.grabs;
    return ms;
}

// A job's registration of a source: right after the source's inspection, which hands
// the probe's open file over, and with the probe closed, which reads the file afresh.
double register_inputs(const QStringList& files, bool after_inspection) {
    double ms = 0;
    for (const QString& file : files) {
        const QByteArray path = file.toUtf8();
        engine_probe_close();
        if (after_inspection) engine_probe_open(path.constData(), 0);
        QElapsedTimer clock;
        clock.start();
        if (!engine_add_input(path.constData(), "0.000", nullptr, 0))
            std::fprintf(stderr, "not registered: %s\n", engine_last_error());
        ms += clock.nsecsElapsed() / 1e6;
        engine_reset();
    }
    return ms;
}

// The desktop program's queue view: the same, plus the rows on screen and the
// progress line that more than a handful of files bring; until every file is in.
double add_to_view(const QStringList& files) {
    CMovaraView view;
    view.resize(900, 700);
    view.show();
    QElapsedTimer clock;
    clock.start();
    view.AddFiles(files, false);
    while (view.IsAdding()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (view.RowCount() != files.size())
        std::fprintf(stderr, "only %d of %lld rows\n", view.RowCount(), static_cast<long long>(files.size()));
    return ms;
}

long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Many files added to the window at once: when the first 20 rows are shown, when every
// file is in, the longest the event loop went without turning (a timer every 10 ms
// notes the largest gap between its ticks), and the process's peak memory.
void many_files(const QStringList& files) {
    const long rss_before = peak_rss_kb();
    CMovaraView view;
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    QElapsedTimer since_tick;
    double longest_stall_ms = 0;
    double first_rows_ms = -1;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest_stall_ms = std::max(longest_stall_ms, since_tick.nsecsElapsed() / 1e6);
        since_tick.restart();
    });
    QObject::connect(&view, &CMovaraView::queueChanged, [&] {
        if (first_rows_ms < 0 && view.RowCount() >= 20) {
            // Shown: the rows are painted with the next turn of the loop.
            QApplication::processEvents();
            first_rows_ms = clock.nsecsElapsed() / 1e6;
        }
    });
    clock.start();
    since_tick.start();
    ticker.start();
    view.AddFiles(files, false);
    const double add_returned_ms = clock.nsecsElapsed() / 1e6;
    while (view.IsAdding()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double all_ms = clock.nsecsElapsed() / 1e6;
    // A scroll through the whole list, as a user looks over what arrived.
    QElapsedTimer scroll_clock;
    scroll_clock.start();
    for (int row = 0; row < view.RowCount(); row += 5) {
        view.ListCtrl()->ShowRow(row);
        QApplication::processEvents();
    }
    const double scroll_ms = scroll_clock.nsecsElapsed() / 1e6;
    ticker.stop();
    const long rss_after = peak_rss_kb();
    std::printf("%lld files added to the window (%d rows, %d inspection threads, %d row panels):\n",
                static_cast<long long>(files.size()), view.RowCount(), DefaultEngineThreads(),
                view.ListCtrl()->panelCount());
    std::printf("  AddFiles returned after %.1f ms\n", add_returned_ms);
    std::printf("  first 20 rows shown after %.1f ms (goal < 500)\n", first_rows_ms);
    std::printf("  all inspected after %.1f ms (goal < 10000 on 2 processors)\n", all_ms);
    std::printf("  longest event-loop stall %.1f ms (goal < 100)\n", longest_stall_ms);
    std::printf("  scrolling through all rows: %.1f ms\n", scroll_ms);
    std::printf("  peak memory %.1f MB (%.1f MB before the add; goal < 150)\n", rss_after / 1024.0,
                rss_before / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    // The view reads the saved options: never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int rounds = 5;
    bool many = false;
    QStringList files;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--many"))
            many = true;
        else if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else
            files << args[i];
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_add_sources [--rounds N] FILE...\n");
        return 2;
    }

    engine_init();
    if (many) {
        many_files(files);
        engine_shutdown();
        return 0;
    }
    std::vector<double> queue_ms, view_ms, queue_cpu_ms, view_cpu_ms, handed_ms, fresh_ms;
    int grabs = 0;
    for (int round = 0; round < rounds; ++round) {
        double cpu = processor_ms();
        queue_ms.push_back(add_to_queue(files, &grabs));
        queue_cpu_ms.push_back(processor_ms() - cpu);
        handed_ms.push_back(register_inputs(files, true));
        fresh_ms.push_back(register_inputs(files, false));
        cpu = processor_ms();
        view_ms.push_back(add_to_view(files));
        view_cpu_ms.push_back(processor_ms() - cpu);
        std::printf("round %d: queue %.1f ms, view %.1f ms for %lld sources\n", round + 1, queue_ms.back(),
                    view_ms.back(), static_cast<long long>(files.size()));
    }
    engine_shutdown();
    const double n = static_cast<double>(files.size());
    // The machine may be shared: the best round is the figure least disturbed by
    // others, and the processor time does not count waiting for the processor.
    std::printf("per source, median / best of %d rounds (processor time in brackets):\n", rounds);
    std::printf("  queue (probe, inspection, thumbnail):  %.2f / %.2f ms (%.2f ms)\n", median(queue_ms) / n,
                *std::min_element(queue_ms.begin(), queue_ms.end()) / n, median(queue_cpu_ms) / n);
    std::printf("  view (the same and the row's widgets): %.2f / %.2f ms (%.2f ms)\n", median(view_ms) / n,
                *std::min_element(view_ms.begin(), view_ms.end()) / n, median(view_cpu_ms) / n);
    std::printf("  grabs in the queue: %.2f per source\n", grabs / n);
    std::printf("  a job's registration, after the inspection / afresh: %.2f / %.2f ms\n", median(handed_ms) / n,
                median(fresh_ms) / n);
    return 0;
}
