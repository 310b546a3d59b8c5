#include "json_output.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>

namespace {

void write(const QJsonObject& object, QJsonDocument::JsonFormat format) {
    QByteArray bytes = QJsonDocument(object).toJson(format);
    if (!bytes.endsWith('\n')) bytes += '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

void print_json(const QJsonObject& object) {
    write(object, QJsonDocument::Indented);
}

void print_json_line(const QJsonObject& object) {
    write(object, QJsonDocument::Compact);
}

QJsonValue json_number(std::optional<double> number) {
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

QJsonValue json_text(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

std::optional<double> leading_number(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*(-?\d+(?:\.\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}
