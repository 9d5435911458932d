/*
 * Turns the text fields of the plan window into a PlanSettings and back. PlanInputProblem checks
 * the fields in a fixed order and stops at the first fault; PlanFromInput calls it first and
 * converts only when it finds none. Both go through Typed and TypedDay, so a field is read the
 * same way when it is checked and when it is converted.
 */
#include "PlanInput.h"

#include "PlanStanding.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace linetally::plan {

namespace {

// The typed text as a whole number in lo..hi: digits only, blanks around them allowed.
std::optional<qint64> Typed(const QString& text, qint64 lo, qint64 hi) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 19)
        return std::nullopt;
    // Compared with the ASCII digits because QChar::isDigit would also let digits of other scripts
    // through.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok && value >= lo && value <= hi ? std::optional<qint64>(value) : std::nullopt;
}

// A day typed dd/mm/yyyy, blanks around it allowed.
QDate TypedDay(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QString day = text.trimmed();
    // The pattern checks only the form. 31/02/2025 passes it, but fromString then gives an invalid
    // date, as no such day exists.
    return pattern.match(day).hasMatch() ? QDate::fromString(day, QStringLiteral("dd/MM/yyyy")) : QDate();
}

} // namespace

QString PlanInputProblem(const PlanInput& input) {
    if (input.pack) {
        // The days come before the start, since IsPackStart needs their number to tell whether the
        // pack's last day is still in range.
        const std::optional<qint64> days = Typed(input.packDays, 1, MaxPackDays);
        if (!days)
            return QCoreApplication::translate("PlanInput", "A pack has from 1 to %1 days.").arg(MaxPackDays);
        if (!IsPackStart(TypedDay(input.packStart), int(*days)))
            return QCoreApplication::translate("PlanInput", "The pack starts on a day written dd/mm/yyyy.");
    } else if (!Typed(input.cycleStartDay, 1, 28)) {
        return QCoreApplication::translate("PlanInput", "The cycle starts on a day from 1 to 28.");
    }
    if (!Typed(input.limitMinutes, 0, MaxLimitMinutes))
        return QCoreApplication::translate("PlanInput",
                                           "The limit in minutes is a whole number from 0 (no limit) to %1.")
            .arg(MaxLimitMinutes);
    if (!Typed(input.limitMegabytes, 0, MaxLimitMegabytes))
        return QCoreApplication::translate("PlanInput",
                                           "The limit in megabytes is a whole number from 0 (no limit) to %1.")
            .arg(MaxLimitMegabytes);
    if (!input.scope.isEmpty() && !IsConnectionName(input.scope))
        return QCoreApplication::translate("PlanInput", "Choose all connections or one connection.");
    if (!Typed(input.warnPercent, 1, 99))
        return QCoreApplication::translate("PlanInput", "The warning comes at a percentage from 1 to 99.");
    return {};
}

std::optional<PlanSettings> PlanFromInput(const PlanInput& input) {
    if (!PlanInputProblem(input).isEmpty())
        return std::nullopt;
    PlanSettings plan;
    plan.kind = input.pack ? PlanKind::Pack : PlanKind::Monthly;
    // For a pack this field was not checked and may hold anything: with 31 typed in it, the plan
    // keeps its default start day.
    plan.cycleStartDay = int(Typed(input.cycleStartDay, 1, 28).value_or(plan.cycleStartDay));
    if (input.pack) {
        plan.packDays = int(*Typed(input.packDays, 1, MaxPackDays));
        plan.packStart = TypedDay(input.packStart);
    }
    // Read without a test because PlanInputProblem has passed the same text with the same range.
    // Both places must change together, or an empty optional would be dereferenced.
    plan.limitMinutes = *Typed(input.limitMinutes, 0, MaxLimitMinutes);
    plan.limitMegabytes = *Typed(input.limitMegabytes, 0, MaxLimitMegabytes);
    plan.scope = input.scope;
    plan.warnPercent = int(*Typed(input.warnPercent, 1, 99));
    plan.hangUpAtLimit = input.hangUpAtLimit;
    return plan;
}

PlanInput InputOf(const PlanSettings& plan) {
    // Filled by position, so the order must follow the declaration of PlanInput; swapped strings
    // would still compile.
    PlanInput input{QString::number(plan.cycleStartDay),  QString::number(plan.limitMinutes),
                    QString::number(plan.limitMegabytes), plan.scope,
                    QString::number(plan.warnPercent),    plan.hangUpAtLimit};
    input.pack = plan.isPack();
    input.packDays = QString::number(plan.packDays);
    input.packStart = plan.packStart.isValid() ? DateText(plan.packStart) : QString();
    return input;
}

} // namespace linetally::plan
