// Answers the modal windows a desktop run brings up, so that a test never waits on
// a message box: every message box is recorded and answered with its default (or
// the given) button; other modal dialogs are handed to a callback.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(int interval_ms = 20) {
        timer_.setInterval(interval_ms);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

    // Called with every other modal dialog, on every look while it is open.
    std::function<void(QWidget*)> on_dialog;
    // The button a message box gets; its default (else OK) when this returns none.
    std::function<QMessageBox::StandardButton(const QString& text)> answer;

    QStringList messages;

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == answered_) return;
            answered_ = box;
            messages << box->text();
            QMessageBox::StandardButton choice = answer ? answer(box->text()) : QMessageBox::NoButton;
            QAbstractButton* button = choice != QMessageBox::NoButton ? box->button(choice) : nullptr;
            if (!button)
                button = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton())
                                              : box->button(QMessageBox::Ok);
            if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
        if (on_dialog) on_dialog(modal);
    }

    QTimer timer_;
    QPointer<QMessageBox> answered_;
};
