#include "output_combination.h"

#include "string_table.h"

int output_combination_problem(const OutputSettings& settings) {
    const bool mp3_audio = settings.audio_codec == QLatin1String("MP3");
    if (settings.audio_only()) return 0;
    return mp3_audio ? strings::kMp3NeedsMusicFormat : 0;
}
