#pragma once

#include "PlanFile.h"

#include <QByteArray>
#include <optional>

// The reader's first look at a plan file: one pass over the bytes that checks
// the JSON syntax and counts the values a parser would build, without building
// anything. Parsing a document into a tree costs far more than its size (tens
// of seconds for a few million small objects, a second for a text of tens of
// megabytes), so a file with more values than any plan holds is refused from
// this pass alone, and so is one whose list or text the reader would keep is
// plainly over its limit. The limits themselves are judged on what the reader
// keeps, once the file is parsed: this pass only ever finds a part over its
// limit where that judgement would find it too.
namespace PlanFile {

struct Scan {
    // A JSON text the parser reads: its syntax, its nesting and its UTF-8.
    bool wellFormed = false;
    // Every value of the document: each object, array, string, number and literal.
    qint64 values = 0;
    // The top level's "format" and "version" members as a small JSON text
    // ({} or [] after the top level's kind), for the same header checks as a
    // whole file; long strings and containers there are replaced by values
    // that fail those checks the same way.
    QByteArray header;
    // A part the reader would keep over its limit, the first by the order of
    // Part among those found; none when none was found. Lists are counted
    // exactly; a text counts only its characters that are certain from the
    // bytes alone (printable ASCII), so one of other characters, or of spaces
    // the reader may trim, is left to the judgement on the parsed plan.
    std::optional<Part> overLimit;
};

Scan scan(const QByteArray &bytes);

// Reads a plan file as parse() does, but finds every list and text over its
// limit on the parsed plan alone, never from the first pass: slower on a file
// with a part far over its limit, and otherwise the same. Both must accept
// and refuse the same files; the fuzz target holds them to it.
std::optional<Plan> parseWhole(const QByteArray &bytes, Failure *failure = nullptr);

} // namespace PlanFile
