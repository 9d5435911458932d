#pragma once

#include "ReportOutput.h"
#include "ReportRequest.h"
#include "ReportStatement.h"

#include <QString>

namespace linetally {

class Database;

// Writes the rows of `statement` on `database` to `output` in the request's format, each row
// as it comes, and stops early once the output has ended. Raises the store's error when the
// rows cannot be read. The formats:
// - text: an aligned table for a terminal: the history grid's column headers (without their
//   trailing spaces) and its cell texts (the traffic in its units), numbers aligned to the
//   right, control characters shown as PrintableText writes them. The rows are read twice,
//   within one read transaction: the columns' widths first, then the lines.
// - csv: the history grid's CSV export of the same rows (RFC 4180, a header row of the
//   column names, CR LF).
// - json: one object, {"version": 1, "from", "to", "by", ["top", "sort",] "rows": [...]};
//   each row an object with the keys that apply to the choice, in this order: date
//   (YYYY-MM-DD), from, to (hh:mm:ss), start, end (a period's, as local date-times
//   YYYY-MM-DDThh:mm:ss), week (YYYY-Www), month (YYYY-MM), year, connection, minutes
//   (Duration or Total Duration), cost, bytes_in, bytes_out. Numbers are JSON numbers; the
//   total over no periods is 0, and null is a value that is not known (the traffic of periods
//   whose traffic was not counted). The hours and minutes split is left out.
void WriteReport(Database& database, const ReportStatement& statement, const ReportRequest& request,
                 ReportOutput& output);

// The names of ConnectionNamesStatement, one a line, each as it is (UTF-8); a name with a
// line break is left out. Raises the store's error.
void WriteNames(Database& database, const ReportStatement& statement, ReportOutput& output);

// A JSON string: quoted, with quotes, backslashes and control characters escaped.
QString JsonString(const QString& text);

// `text` for a terminal: each control character (U+0000 to U+001F, U+007F to U+009F) written
// as \xHH, so that the terminal shows it instead of obeying it.
QString PrintableText(const QString& text);
// A value quoted in a one-line message: printable, and cut after its first 40 characters
// ("...") when it is longer.
QString Excerpt(const QString& value);

} // namespace linetally
