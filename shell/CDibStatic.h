// A picture control for preview frames: black all over, the picture centred on it and
// cut on both sides when it is larger than the control.
#pragma once

#include <QFrame>
#include <QImage>

class CDibStatic : public QFrame {
    Q_OBJECT
public:
    explicit CDibStatic(QWidget* parent = nullptr);

    // Forgets the picture: the control shows black until the next SetBitmap.
    void Init();
    // Shows width x height pixels of the picture from its top-left corner. The caller
    // repaints the control (update()) afterwards.
    void SetBitmap(const QImage& picture, int width, int height);

    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    int width_ = 0;
    int height_ = 0;
};
