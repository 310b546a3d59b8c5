#include "desktop_batch.h"

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources) {
    (void)parent;
    (void)settings;
    (void)sources;
    return {};
}
