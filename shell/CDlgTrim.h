// "Trim Video": choose the kept part of one source with a picture preview. The source's
// row fills start, end, the decoding path and the file before exec() and, after OK,
// hands start and end to SourceItem::ApplyTrim.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <cstdint>

class CDlgTrim : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTrim(QWidget* parent = nullptr);

    int64_t start = 0;  // microseconds; in from the row, out on OK
    int64_t end = 0;    // microseconds; in from the row, out on OK
    bool use_directshow = false;
    QByteArray source_path;  // UTF-8
};
