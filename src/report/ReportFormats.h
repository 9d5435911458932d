#pragma once

#include "ReportRequest.h"
#include "ReportRows.h"

#include <QIODevice>

namespace linetally {

// The report's three ways of writing its rows. Each raises Path/File access error (75) when
// `out` cannot take them, and the store's error when the rows cannot be read.

// An aligned table for a terminal: the history grid's column headers and its cell texts,
// numbers aligned to the right, control characters shown as PrintableText writes them.
void WriteReportText(ReportRows& rows, QIODevice& out);

// The history grid's CSV export of the same rows (RFC 4180, a header row, CR LF).
void WriteReportCsv(ReportRows& rows, QIODevice& out);

// One JSON object, {"from", "to", "by", "rows"}; each row an object with the lower-case keys
// that apply to the choice, in this order: date (YYYY-MM-DD), from, to (hh:mm:ss),
// connection, minutes (Duration or Total Duration), cost, bytes_in, bytes_out. Numbers are
// JSON numbers; the total over no periods is 0, and null is a value that is not known (the
// traffic of periods whose traffic was not counted). The hours and minutes columns are left
// out.
void WriteReportJson(ReportRows& rows, const ReportRequest& request, QIODevice& out);

// A JSON string: quoted, with quotes, backslashes and control characters escaped.
QString JsonString(const QString& text);

// `text` for a terminal: each control character (U+0000 to U+001F, U+007F to U+009F) written
// as \xHH, so that the terminal shows it instead of obeying it.
QString PrintableText(const QString& text);
// A value quoted in a one-line message: printable, and cut after its first 40 characters
// ("...") when it is longer.
QString Excerpt(const QString& value);

} // namespace linetally
