#include "PeriodStep.h"

#include "Dates.h"
#include "common/AppError.h"
#include "common/MessageBox.h"

#include <QCoreApplication>
#include <initializer_list>

namespace linetally {

namespace {

// Every check runs, in the order given; the texts pass only when all of them pass.
bool AllPass(std::initializer_list<bool> checks) {
    bool pass = true;
    for (const bool check : checks)
        pass = pass && check;
    return pass;
}

} // namespace

std::optional<PeriodBounds> RunPeriodStep(const HistoryChoices& choices, const QDate& today, MessageBox& messages) {
    using namespace Dates;
    PeriodBounds bounds;
    bool checked = true;
    switch (choices.intOptionSelected) {
    case 0: // "Today"
        bounds.cmpDate1 = today;
        break;
    case 1: // "This week": the seven days that end today, the later bound first
        bounds.cmpDate1 = today;
        bounds.cmpDate2 = GetWeekStart(today);
        break;
    case 2: // "This month"
        bounds.cmpDate1 = ConvertDateText(QStringLiteral("1/%1/%2").arg(today.month()).arg(today.year()));
        bounds.cmpDate2 = GetMonthEnd(bounds.cmpDate1);
        break;
    case 3: // "This Year"
        bounds.cmpDate1 = ConvertDateText(QStringLiteral("1/1/%1").arg(today.year()));
        bounds.cmpDate2 = GetYearEnd(bounds.cmpDate1);
        break;
    case 4: { // "On day/month/year :"
        const auto& [day, month, year] = choices.txtDayMonthYear;
        checked = AllPass({CheckYear(year), CheckMonth(month), CheckDay(day)});
        if (checked)
            bounds.cmpDate1 = ConvertDateText(day + u'/' + month + u'/' + year);
        break;
    }
    case 5: { // "On month/year :"
        const auto& [month, year] = choices.txtMonthYear;
        checked = AllPass({CheckYear(year), CheckMonth(month)});
        if (checked) {
            bounds.cmpDate1 = ConvertDateText(QStringLiteral("1/") + month + u'/' + year);
            bounds.cmpDate2 = GetMonthEnd(bounds.cmpDate1);
        }
        break;
    }
    case 6: // "On year :"
        checked = CheckYear(choices.txtYear);
        if (checked) {
            bounds.cmpDate1 = ConvertDateText(QStringLiteral("1/1/") + choices.txtYear);
            bounds.cmpDate2 = ConvertDateText(QStringLiteral("31/12/") + choices.txtYear);
        }
        break;
    default: // the window offers no other period
        throw AppError(ErrorNumber::InvalidProcedureCall,
                       QCoreApplication::translate("PeriodStep", "Invalid procedure call or argument"));
    }
    if (!checked) {
        ShowMessage(messages, QCoreApplication::translate("PeriodStep", "Unknown Date!!"));
        return std::nullopt;
    }
    return bounds;
}

} // namespace linetally
