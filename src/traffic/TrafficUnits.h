#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace linetally {

// A count of bytes as the history's grid shows it, in decimal units (1 KB = 1,000 bytes):
// below 1,000 bytes whole bytes ("512 B"), then whole kilobytes ("48 KB"), and from a
// megabyte up one decimal ("2.5 MB", "1.0 GB"; gigabytes are the largest unit). A figure
// that would round up to 1,000 of its unit is shown in the next one ("1.0 MB", not
// "1000 KB"). Negative counts do not occur and are shown as whole bytes.
QString TrafficText(qint64 bytes);
// The same, its figure in the way `locale` writes numbers: "2,5 MB", "1.234,5 GB" in German.
QString TrafficText(qint64 bytes, const QLocale& locale);

// The grid text of a stored traffic value: empty for Null (no traffic known).
QString TrafficCellText(const QVariant& value);

} // namespace linetally
