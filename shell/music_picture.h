// The picture shown for a source without video (music) that has no cover art of its
// own: the bundled music note, in the row's thumbnail and in the trim dialog.
#pragma once

#include <QImage>
#include <QSize>

QImage MusicPicture(QSize size);
