// Files become source items the way the GUI's Add does it: the queue's first look
// (with the DirectShow path as the fallback), then the item's own inspection.
#pragma once

#include <QString>
#include <memory>

#include "output_settings.h"
#include "source_item.h"

// The item, or nullptr when the file is refused; *refusal then says why (string 158
// and the path). use_directshow: the file is added as "Add (Directshow)" adds it;
// otherwise as "Add (Auto detect)", with the DirectShow path as the fallback.
std::unique_ptr<SourceItem> queue_source(SourceProbe& probe, const QString& path, int output_bitrate_kbps,
                                         bool join_mode, bool use_directshow, QString* refusal);

// The queue's total output bit rate for these options: video plus audio, kbit/s.
int total_output_bitrate(const OutputSettings& settings);
