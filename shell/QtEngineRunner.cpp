#include "QtEngineRunner.h"

#include <QCoreApplication>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kWaitSlice{10};

}  // namespace

QtEngineRunner::QtEngineRunner(QObject* parent) : QObject(parent) {
    context_.target.receiver = this;
    context_.target.send = &QtEngineRunner::send_progress;
    context_.target.post = &QtEngineRunner::post_end;
}

QtEngineRunner::~QtEngineRunner() {
    if (Running()) engine_request_stop(1);
    WaitForWorker();
}

bool QtEngineRunner::Start(PreviewImage* preview) {
    end_delivered_ = false;
    context_.preview = preview;
    engine_set_preview_target(preview);
    return worker_.Start(&context_, &QtEngineRunner::worker_ended, this);
}

int QtEngineRunner::WaitForWorker() {
    while (!worker_.WaitFor(kWaitSlice))
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kWaitSlice.count()));
    return worker_.Result();
}

void QtEngineRunner::send_progress(void* receiver, int command) {
    if (command != kEngineProgressLineReady) return;
    auto* runner = static_cast<QtEngineRunner*>(receiver);
    QMetaObject::invokeMethod(
        runner, [runner] { emit runner->progressLineReady(); }, Qt::BlockingQueuedConnection);
}

void QtEngineRunner::post_end(void* receiver, int command) {
    if (command != kEngineRunEnded) return;
    auto* runner = static_cast<QtEngineRunner*>(receiver);
    QMetaObject::invokeMethod(
        runner, [runner] { runner->deliver_end(); }, Qt::QueuedConnection);
}

void QtEngineRunner::worker_ended(void* receiver, int) {
    // A run refused before it began (no input, no output) ends without the engine's
    // post; the dialog must learn of it all the same.
    auto* runner = static_cast<QtEngineRunner*>(receiver);
    QMetaObject::invokeMethod(
        runner, [runner] { runner->deliver_end(); }, Qt::QueuedConnection);
}

void QtEngineRunner::deliver_end() {
    if (end_delivered_) return;
    end_delivered_ = true;
    emit runEnded();
}
