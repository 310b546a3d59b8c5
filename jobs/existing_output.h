// What happens when the output file of a job already exists: the free-name rule
// ("%s_%d.%s") and the question whether to overwrite or take the free name; and the
// name a stopped job's file is given instead of the finished file's.
#pragma once

#include <QString>
#include <functional>

#include "job_questions.h"

// The first free numbered name for path. A name that already ends in "_<digits>"
// before its extension counts on from that number (clip_7.mp4 -> clip_8.mp4,
// clip_.mp4 -> clip_1.mp4); any other name gets "_0" (clip.mp4 -> clip_0.mp4).
// The extension is looked for in the file name only, never in a folder name; a
// name without one gets the counter at its end. exists decides what is taken.
QString free_output_name(const QString& path, const std::function<bool(const QString&)>& exists);

// The question for an existing output: returns path (overwrite) or the free name.
// With must_not_overwrite set (the path is one of the job's own sources) the
// question is not asked and the free name is returned.
QString ResolveExistingOutput(const QString& path, JobQuestions& questions, bool must_not_overwrite);

// Whether a file (or anything else) is at path, as the free-name search sees it.
bool output_path_taken(const QString& path);

// The name a stopped job's file takes, beside the finished file's: "clip (stopped).mp4"
// for /out/clip.mp4 (the words come from the string table). The file name is kept to
// what one folder entry holds by shortening the name before the words. The engine gives
// a taken name the free-name rule when it names the file.
QString stopped_output_path(const QString& path);
