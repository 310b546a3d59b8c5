// clipvane-cli list [--recursive] [--null] FOLDER...: the media files `convert FOLDER`
// would queue, in the same order (MediaFolderScan), one path a line, or each ended by
// a zero byte with --null (for names that hold a line break). A scheduler's recipe
// reads it to give every file a job of its own (scripts/convert-on-hosts).
//
// Exit status: 0 listed, 1 some folder holds no media files, 2 the command line is
// wrong or names something that is not a folder.
#pragma once

#include <QStringList>

// arguments: the whole command line, program name first, "list" second.
int run_list_command(const QStringList& arguments);
