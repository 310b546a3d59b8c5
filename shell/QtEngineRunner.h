// The engine's notification target on the Qt side. A progress line is handed to the
// GUI thread with a blocking queued call: the worker waits while the GUI reads the
// line and the preview picture, so neither is written under the reader. The end of
// the run arrives as a queued call. The runner lives on the GUI thread.
#pragma once

#include <QObject>

#include "engine.h"
#include "engine_worker.h"

class QtEngineRunner : public QObject {
    Q_OBJECT
public:
    explicit QtEngineRunner(QObject* parent = nullptr);
    // Waits for a run still going, serving its hand-offs meanwhile.
    ~QtEngineRunner() override;

    // engine_run on a worker thread, the preview (or none) given to the engine first.
    // false when the thread could not be started.
    bool Start(PreviewImage* preview);
    bool Running() const { return worker_.Running(); }
    // Waits for the worker to exit while the GUI thread keeps handling events (the
    // worker may still be inside a hand-off); returns the run's result.
    int WaitForWorker();

signals:
    // A progress line is ready (GUI thread; the worker waits until this returns).
    void progressLineReady();
    // The run ended, whatever its result (GUI thread, once per run).
    void runEnded();

private:
    static void send_progress(void* receiver, int command);
    static void post_end(void* receiver, int command);
    static void worker_ended(void* receiver, int result);
    void deliver_end();

    EngineWorker worker_;
    RunContext context_;
    bool end_delivered_ = false;
};
