#include "music_picture.h"

#include <QImageReader>

QImage MusicPicture(QSize size) {
    QImageReader reader(QStringLiteral(":/icons/music.svg"));
    reader.setScaledSize(size);
    return reader.read();
}
