#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace linetally {

// The language of the program's texts: the one whose translation InstallTranslations
// installed. The figures of texts that follow it (the usage window's, the plan's notices) are
// written the way that language writes numbers: "1.240" and "2,5" in German. With no
// translation installed the program speaks English, and its figures are written as its
// English texts write them, whatever the system's locale: "1,240" and "2.5". Dates are
// written day first, dd/mm/yyyy, in every language.
void SetTextLanguage(const QString& language); // "de", "pt_BR"; empty: English

// The locale of that language; none while the texts are English.
const std::optional<QLocale>& TextLocale();

} // namespace linetally
