// JSON for programs that read clipvane-cli's output: a whole document for a command's
// result, or one compact object a line for a stream of events. Keys are stable, numbers
// are numbers, and what is not known is null.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One indented document on the standard output.
void print_json(const QJsonObject& object);
// One object on one line of the standard output, at once (a reader follows it live).
void print_json_line(const QJsonObject& object);

// The number, or null when there is none.
QJsonValue json_number(std::optional<double> number);
// A text or, when it is empty, null.
QJsonValue json_text(const QString& text);
// The number a text starts with, written with a point whatever the locale ("25 (fps)",
// "1.2 MB", "768 Kbps"); none when it starts with none.
std::optional<double> leading_number(const QString& text);
