// Answering the modal dialogs a widget opens while a test drives it: the test names
// what to do with the next dialog of a type, runs the action, and reads back what the
// dialog showed. Nothing waits for a person, and a dialog nobody expected fails the
// test instead of hanging it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs action; every modal dialog of type Dialog that opens meanwhile is handed to answer
// (which must close it). Returns how many were answered.
template <typename Dialog>
int answer_modal_dialogs(const std::function<void()>& action, const std::function<void(Dialog*)>& answer) {
    int answered = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            if (!dialog->isVisible()) return;
            ++answered;
            answer(dialog);
        }
    });
    poll.start();
    action();
    poll.stop();
    return answered;
}
