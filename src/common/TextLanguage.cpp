/*
 * Keeps one process-wide optional locale in a function-local static, which SetTextLanguage()
 * replaces and TextLocale() exposes by reference.
 */
#include "TextLanguage.h"

namespace linetally {

namespace {

std::optional<QLocale>& Locale() {
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

void SetTextLanguage(const QString& language) {
    Locale() = language.isEmpty() ? std::nullopt : std::optional<QLocale>(QLocale(language));
}

const std::optional<QLocale>& TextLocale() { return Locale(); }

} // namespace linetally
