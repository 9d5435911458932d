#include "PlanStanding.h"

#include "common/TextLanguage.h"
#include "traffic/TrafficUnits.h"

#include <QCoreApplication>
#include <QtNumeric>
#include <limits>

namespace linetally::plan {

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();

// value * factor / divisor as a quotient and its remainder (value * factor = quotient * divisor +
// remainder) for value >= 0, factor >= 0 and divisor > 0, without the product, which can pass 64
// bits; a quotient past 64 bits is held at the largest figure (remainder 0).
struct Scaled {
    qint64 quotient;
    qint64 remainder;
};
Scaled ScaledDown(qint64 value, qint64 factor, qint64 divisor) {
    // value = q * divisor + r with r < divisor, so value * factor / divisor is q * factor plus
    // r * factor / divisor; the latter is worked out a bit of the factor at a time, each figure
    // below 2 * divisor, which unsigned 64 bits hold.
    const auto d = quint64(divisor);
    const quint64 q = quint64(value) / d;
    const quint64 r = quint64(value) % d;
    quint64 whole = 0;
    if (qMulOverflow(q, quint64(factor), &whole) || whole > quint64(Largest))
        return {Largest, 0};
    quint64 part = 0;
    quint64 rest = 0;
    for (int bit = 62; bit >= 0; --bit) {
        part *= 2;
        rest *= 2;
        if (rest >= d) {
            rest -= d;
            ++part;
        }
        if ((quint64(factor) >> bit) & 1) {
            rest += r;
            if (rest >= d) {
                rest -= d;
                ++part;
            }
        }
    }
    if (whole > quint64(Largest) - part)
        return {Largest, 0};
    return {qint64(whole + part), qint64(rest)};
}

int Percent(qint64 used, qint64 limit) {
    if (limit <= 0 || used <= 0)
        return 0;
    return int(std::min<qint64>(ScaledDown(used, 100, limit).quotient, 100000));
}

// The use at the end of the cycle at the rate of the days gone so far, rounded to the nearest
// (halves up).
qint64 Projected(qint64 used, qint64 daysGone, qint64 dayCount) {
    if (daysGone <= 0 || used <= 0)
        return used;
    const Scaled projected = ScaledDown(used, dayCount, daysGone);
    const bool up = projected.remainder >= daysGone - daysGone / 2;
    return up && projected.quotient < Largest ? projected.quotient + 1 : projected.quotient;
}

// The day of the cycle by whose end `used` in `daysGone` days reaches `limit` at the same daily
// rate: the first whole count of days n with used * n / daysGone >= limit.
std::optional<QDate> RunOutDay(const PlanStanding& standing, qint64 used, qint64 limit) {
    if (limit <= 0 || used <= 0)
        return std::nullopt;
    const Scaled days = ScaledDown(limit, standing.daysGone(), used);
    const qint64 count = days.remainder > 0 ? days.quotient + 1 : days.quotient;
    if (count > standing.cycle.dayCount())
        return std::nullopt;
    return standing.cycle.first.addDays(std::max<qint64>(count, 1) - 1);
}

} // namespace

DayUse UseOf(const CurrentUse& current) {
    DayUse use;
    use.minutes = current.minutes;
    if (current.traffic) {
        use.bytes = CappedSum(current.traffic->bytesIn, current.traffic->bytesOut);
        use.hasTraffic = true;
    }
    return use;
}

qint64 PlanStanding::limitBytes() const {
    if (plan.limitMegabytes <= 0)
        return 0;
    return plan.limitMegabytes > Largest / BytesPerMegabyte ? Largest : plan.limitMegabytes * BytesPerMegabyte;
}

int PlanStanding::minutesPercent() const { return Percent(usedMinutes, plan.limitMinutes); }

int PlanStanding::dataPercent() const { return Percent(usedBytes, limitBytes()); }

qint64 PlanStanding::daysLeft() const { return std::max<qint64>(today.daysTo(cycle.last) + 1, 0); }

qint64 PlanStanding::daysGone() const { return std::clamp<qint64>(cycle.first.daysTo(today) + 1, 1, cycle.dayCount()); }

qint64 PlanStanding::projectedMinutes() const { return Projected(usedMinutes, daysGone(), cycle.dayCount()); }

qint64 PlanStanding::projectedBytes() const { return Projected(usedBytes, daysGone(), cycle.dayCount()); }

std::optional<QDate> PlanStanding::minutesRunOutDay() const { return RunOutDay(*this, usedMinutes, plan.limitMinutes); }

std::optional<QDate> PlanStanding::dataRunOutDay() const {
    return trafficKnown ? RunOutDay(*this, usedBytes, limitBytes()) : std::nullopt;
}

bool InScope(const PlanSettings& plan, const CurrentUse& current) {
    return current.online && (plan.allConnections() || current.connection == plan.scope);
}

PlanStanding StandingOf(const PlanSettings& plan, const QDate& today, const DailyUse& recorded,
                        const CurrentUse& current) {
    PlanStanding standing;
    standing.plan = plan;
    standing.today = today;
    standing.cycle = CycleContaining(today, plan.cycleStartDay);
    DayUse used;
    for (auto it = recorded.constBegin(); it != recorded.constEnd(); ++it) {
        if (standing.cycle.contains(it.key()))
            AddUse(used, *it);
    }
    // The current period will be recorded on the day it ends; while it runs it counts today.
    if (InScope(plan, current))
        AddUse(used, UseOf(current));
    standing.usedMinutes = used.minutes;
    standing.usedBytes = used.bytes;
    standing.trafficKnown = used.hasTraffic;
    return standing;
}

QString GroupedNumber(qint64 value) {
    // In the language of the texts, its separator and sign; a language that writes four digits
    // without a separator ("1000" in Spanish) groups from five digits on, every three digits
    // (QLocale of Qt 6.4 leaves the leading groups of "1.240.000" unseparated there).
    const std::optional<QLocale>& locale = TextLocale();
    const QString separator = locale ? locale->groupSeparator() : QStringLiteral(",");
    const qsizetype least = locale && !locale->toString(1000).contains(separator) ? 5 : 4;
    // The magnitude in unsigned arithmetic: the smallest figure has no positive counterpart.
    QString digits = QString::number(value < 0 ? 0 - quint64(value) : quint64(value));
    if (digits.size() >= least) {
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, separator);
    }
    return value < 0 ? (locale ? locale->negativeSign() : QStringLiteral("-")) + digits : digits;
}

QString BytesText(qint64 bytes) {
    const std::optional<QLocale>& locale = TextLocale();
    return locale ? TrafficText(bytes, *locale) : TrafficText(bytes);
}

QString DateText(const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }

QString MinutesUsedText(const PlanStanding& standing) {
    if (standing.plan.limitMinutes <= 0)
        return QCoreApplication::translate("PlanStanding", "%1 minutes (no limit)")
            .arg(GroupedNumber(standing.usedMinutes));
    //: %1 the minutes used, %2 the limit, %3 the percentage of the limit used.
    return QCoreApplication::translate("PlanStanding", "%1 of %2 minutes (%3 %)")
        .arg(GroupedNumber(standing.usedMinutes), GroupedNumber(standing.plan.limitMinutes))
        .arg(standing.minutesPercent());
}

QString DataUsedText(const PlanStanding& standing) {
    if (!standing.trafficKnown)
        return standing.plan.limitMegabytes > 0
                   ? QCoreApplication::translate("PlanStanding", "No traffic recorded (limit %1)")
                         .arg(BytesText(standing.limitBytes()))
                   : QCoreApplication::translate("PlanStanding", "No traffic recorded");
    if (standing.plan.limitMegabytes <= 0)
        //: %1 the data used ("850 MB").
        return QCoreApplication::translate("PlanStanding", "%1 (no limit)").arg(BytesText(standing.usedBytes));
    //: %1 the data used ("850 MB"), %2 the limit ("1.0 GB"), %3 the percentage of the limit used.
    return QCoreApplication::translate("PlanStanding", "%1 of %2 (%3 %)")
        .arg(BytesText(standing.usedBytes), BytesText(standing.limitBytes()))
        .arg(standing.dataPercent());
}

QString DaysLeftText(const PlanStanding& standing) {
    const qint64 days = standing.daysLeft();
    if (days == 1)
        //: %1 is 1; %2 the cycle's last day.
        return QCoreApplication::translate("PlanStanding", "%1 day left, until %2")
            .arg(GroupedNumber(days), DateText(standing.cycle.last));
    //: %1 the days left of the cycle (not 1); %2 the cycle's last day.
    return QCoreApplication::translate("PlanStanding", "%1 days left, until %2")
        .arg(GroupedNumber(days), DateText(standing.cycle.last));
}

QString ProjectionText(const PlanStanding& standing) {
    QString text;
    if (standing.plan.limitMinutes > 0)
        //: The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.
        text = QCoreApplication::translate("PlanStanding", "At this rate: %1 of %2 minutes")
                   .arg(GroupedNumber(standing.projectedMinutes()), GroupedNumber(standing.plan.limitMinutes));
    else
        text = QCoreApplication::translate("PlanStanding", "At this rate: %1 minutes")
                   .arg(GroupedNumber(standing.projectedMinutes()));
    if (standing.trafficKnown) {
        if (standing.plan.limitMegabytes > 0)
            //: After the projected minutes: %1 the data projected, %2 the limit.
            text += QCoreApplication::translate("PlanStanding", "; %1 of %2")
                        .arg(BytesText(standing.projectedBytes()), BytesText(standing.limitBytes()));
        else
            text += QStringLiteral("; %1").arg(BytesText(standing.projectedBytes()));
    }
    //: %1 the projection of the minutes (and the data), %2 the cycle's last day.
    return QCoreApplication::translate("PlanStanding", "%1 by %2").arg(text, DateText(standing.cycle.last));
}

QString RunOutText(const PlanStanding& standing) {
    const std::optional<QDate> minutes = standing.minutesRunOutDay();
    const std::optional<QDate> data = standing.dataRunOutDay();
    const bool minutesUsedUp = minutes && standing.usedMinutes >= standing.plan.limitMinutes;
    const bool dataUsedUp = data && standing.usedBytes >= standing.limitBytes();
    QStringList parts;
    if (minutesUsedUp && dataUsedUp)
        parts.append(QCoreApplication::translate("PlanStanding", "The minutes and the data are used up"));
    else if (minutesUsedUp)
        parts.append(QCoreApplication::translate("PlanStanding", "The minutes are used up"));
    else if (dataUsedUp)
        parts.append(QCoreApplication::translate("PlanStanding", "The data is used up"));
    const bool minutesRunOut = minutes && !minutesUsedUp;
    const bool dataRunsOut = data && !dataUsedUp;
    // The sentence begins the text, or follows a limit used up after "; ".
    const bool first = parts.isEmpty();
    if (minutesRunOut && dataRunsOut) {
        const QString begins =
            QCoreApplication::translate("PlanStanding", "At this rate the minutes run out on %1, the data on %2");
        //: Follows "The minutes are used up; " or the like.
        const QString follows =
            QCoreApplication::translate("PlanStanding", "at this rate the minutes run out on %1, the data on %2");
        parts.append((first ? begins : follows).arg(DateText(*minutes), DateText(*data)));
    } else if (minutesRunOut) {
        const QString begins = QCoreApplication::translate("PlanStanding", "At this rate the minutes run out on %1");
        //: Follows "The data is used up; ".
        const QString follows = QCoreApplication::translate("PlanStanding", "at this rate the minutes run out on %1");
        parts.append((first ? begins : follows).arg(DateText(*minutes)));
    } else if (dataRunsOut) {
        const QString begins = QCoreApplication::translate("PlanStanding", "At this rate the data runs out on %1");
        //: Follows "The minutes are used up; ".
        const QString follows = QCoreApplication::translate("PlanStanding", "at this rate the data runs out on %1");
        parts.append((first ? begins : follows).arg(DateText(*data)));
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace linetally::plan
