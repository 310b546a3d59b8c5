// The JSON documents of `probe --json` and `profiles --json`: every field the text
// output shows, under stable keys, numbers as numbers (sizes in bytes or KB, times in
// seconds, bit rates in kbit/s, as the key's name says).
#pragma once

#include <QJsonObject>

#include "engine.h"

class CProfileStore;
class SourceItem;

// A queued source as its row shows it; info: what the probe read of it.
QJsonObject probe_json(const SourceItem& item, const MediaInfo& info);

// The catalogue: device types in order, each with its profiles and every option's
// choices and preselected choice.
QJsonObject profiles_json(const CProfileStore& store);
