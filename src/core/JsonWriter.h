#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

// The one JSON writer for output that must come out byte for byte the same:
// object members in ascending code-point order of their names at every depth,
// integers as integers, text in UTF-8. Plan files use the indented layout,
// document hashes the compact one.
namespace JsonWriter {

struct Options {
    // Two spaces per level, one member or element per line, a line break at the end.
    bool indented = false;
    // Write "/" inside strings as "\/".
    bool escapeSlash = false;
};

// The text of `value` (usually an object or an array). Nothing, with a reason in
// `error`, when the tree holds a number that is not finite or an undefined value.
std::optional<QByteArray> write(const QJsonValue &value, const Options &options, QString *error = nullptr);

} // namespace JsonWriter
