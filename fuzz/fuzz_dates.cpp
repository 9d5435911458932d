// Fuzz target: the checks of typed day, month and year texts, date texts and the period
// step. The input is UTF-8 text; its first byte picks a period, and the rest, split at
// newlines, gives the typed texts. Nothing may crash, and every result must hold together:
// a check agrees with the number its text converts to, a converted date is a real date in
// the years 100 to 9999 that converts back from its own text, and the only error raised
// is Type mismatch.

#include "common/AppError.h"
#include "common/MessageBox.h"
#include "history/Dates.h"
#include "history/PeriodStep.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

using namespace linetally;

namespace {

class QuietMessageBox : public MessageBox {
public:
    void show(const QString&, const QString&) override {}
    void open(const QString&, const QString&) override {}
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckNumber(const QString& text) {
    const std::optional<qint16> number = Dates::TextToInteger(text);
    const auto within = [&](int low, int high) { return number && *number >= low && *number <= high; };
    Require(Dates::CheckDay(text) == within(1, 31));
    Require(Dates::CheckMonth(text) == within(1, 12));
    Require(Dates::CheckYear(text) == within(100, 9999));
    if (number) // the number written plainly converts to itself
        Require(Dates::TextToInteger(QString::number(*number)) == number);
}

void CheckDate(const QDate& date) {
    Require(date.isValid() && date.year() >= 100 && date.year() <= 9999);
    const QString own = QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
    Require(Dates::ConvertDateText(own) == date);
}

// A date function either gives a date or raises Type mismatch.
template <typename F> void Guarded(F&& work) {
    try {
        work();
    } catch (const AppError& error) {
        Require(error.number() == ErrorNumber::TypeMismatch);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const qint16 option = static_cast<qint16>(data[0] % 8); // 7 is no period the window offers
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    CheckNumber(text);
    Guarded([&] {
        const QDate date = Dates::ConvertDateText(text);
        CheckDate(date);
        Guarded([&] { CheckDate(Dates::GetMonthEnd(date)); });
        Guarded([&] { CheckDate(Dates::GetYearEnd(date)); });
        Guarded([&] { CheckDate(Dates::GetWeekStart(date)); });
    });

    const QStringList parts = text.split(u'\n');
    HistoryChoices choices;
    choices.intOptionSelected = option;
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        choices.txtDayMonthYear[i] = parts[i];
    for (qsizetype i = 0; i < parts.size() && i < 2; ++i)
        choices.txtMonthYear[i] = parts[i];
    choices.txtYear = parts.front();
    QuietMessageBox messages;
    try {
        const std::optional<PeriodBounds> bounds = RunPeriodStep(choices, QDate(2001, 5, 10), messages);
        if (bounds && option >= 4) {
            CheckDate(bounds->cmpDate1);
            if (option > 4)
                Require(bounds->cmpDate2 >= bounds->cmpDate1);
        }
    } catch (const AppError& error) {
        Require(error.number() == ErrorNumber::TypeMismatch || option == 7);
    }
    return 0;
}
