#pragma once

#include "PlanFile.h"

#include <QByteArray>
#include <array>

// The reader's first look at a plan file: one pass over the bytes that checks
// the JSON syntax and counts the values a parser would build, without building
// anything. Parsing a document into a tree costs far more than its size (tens
// of seconds for a few million small objects), so a file with more values than
// any plan holds is refused from this pass alone. The pass is blind to what the
// members mean: the limits of each list and text are checked on what the
// reader keeps, once the file is parsed.
namespace PlanFile {

struct Scan {
    bool wellFormed = false;
    // Every value of the document: each object, array, string, number and literal.
    qint64 values = 0;
    // The top level's "format" and "version" members as a small JSON text
    // ({} or [] after the top level's kind), for the same header checks as a
    // whole file; long strings and containers there are replaced by values
    // that fail those checks the same way.
    QByteArray header;
    // The most objects found in one of the shoot's lists ("shots", "checklist",
    // "deliverables", in that order), to name the list when a file holds too
    // many values.
    std::array<qint64, 3> listObjects{};
};

Scan scan(const QByteArray &bytes);

} // namespace PlanFile
