// File names as the system knows them.
//
// On Linux a file name is a string of bytes; most are UTF-8, but a name copied from an
// old disc or another system may hold a byte that is not ("e\xff.avi"). Qt reads names
// as UTF-8 and turns every such byte into U+FFFD, after which the file can no longer be
// found. The program's paths are QStrings that keep those bytes instead: each byte that
// is not part of a UTF-8 character is held as the lone surrogate U+DC80 + byte (the
// scheme Python calls "surrogateescape"). No text read from valid UTF-8 contains a lone
// surrogate, so a path made of valid UTF-8 is exactly the text Qt would make of it.
//
// A path holding kept bytes must reach the system through ToBytes (the engine, open(),
// stat()); Qt's own file classes would look for another name. Shown gives the text to
// show and to derive new names from: each kept byte as U+FFFD, which is valid UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace local_path {

// The path of these bytes (a command-line argument, a name read from a folder).
QString FromBytes(const QByteArray& bytes);

// The bytes the system knows the path by: UTF-8, with every kept byte as itself.
QByteArray ToBytes(const QString& path);

// Whether the path holds a byte that is not UTF-8.
bool HasKeptBytes(const QString& path);

// The path as text for the user and for names made from it: every kept byte as U+FFFD.
QString Shown(const QString& path);

// The process's working folder, by its bytes.
QString CurrentFolder();

// Whether something (a file, a folder, anything) is at the path; links are followed.
bool Exists(const QString& path);
// Whether the system says that nothing is at the path (rather than that it may not
// look, or that the path is too long).
bool IsMissing(const QString& path);

// A path whose names Qt has already turned into text (a file dialog's choice, a dropped
// file's address) found again on disk: when nothing is at the path and a name in it
// holds U+FFFD, the one entry of its folder that reads the same when shown takes its
// place. Any other path is returned as it is.
QString Recover(const QString& path);

}  // namespace local_path
