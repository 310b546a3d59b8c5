// A progress bar that prints its position ("37%") centred over the bar, in the
// control's font, whatever the style would or would not draw itself.
#pragma once

#include <QProgressBar>

class CTxtProgressCtrl : public QProgressBar {
    Q_OBJECT
public:
    explicit CTxtProgressCtrl(QWidget* parent = nullptr);

    // The text painted over the bar: the position with "%d%%".
    QString PercentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
