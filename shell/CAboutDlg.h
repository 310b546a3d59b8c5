// "About Clipvane Pro": the program's icon, product name and version, the media
// libraries' versions, and an OK button.
#pragma once

#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // The string id of the product line; the label carries it as its name.
    static constexpr int kProductLineId = 1031;

    explicit CAboutDlg(QWidget* parent = nullptr);

    QString productLine() const;

private:
    QLabel* product_line_;
};
