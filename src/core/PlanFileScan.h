#pragma once

#include "PlanFile.h"

#include <QByteArray>
#include <optional>

// The reader's first look at a plan file: one pass over the bytes that checks
// the JSON syntax and measures every list and text the reader would keep,
// without building anything. Parsing a document into a tree costs far more
// than the document's size (tens of seconds for a few million small objects),
// so a file beyond the limits is refused from this pass alone.
namespace PlanFile {

struct Scan {
    enum class Syntax {
        wellFormed,
        malformed,
        // Nested deeper than this pass follows; the parser decides.
        undecided,
    };
    Syntax syntax = Syntax::undecided;
    // The top level's "format" and "version" members as a small JSON text
    // ({} or [] after the top level's kind), for the same header checks as a
    // whole file; long strings and containers there are replaced by values
    // that fail those checks the same way.
    QByteArray header;
    // The part over its limit, by the order of PlanFile::Part; none when
    // everything fits. Only the last "shoot" counts, as for the parser.
    std::optional<Part> overLimit;
};

Scan scan(const QByteArray &bytes);

} // namespace PlanFile
