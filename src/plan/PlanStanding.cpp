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

// What is left of `limit` shared out over the days left, rounded down.
std::optional<qint64> PerDay(const PlanStanding& standing, qint64 used, qint64 limit) {
    const qint64 days = standing.daysLeft();
    if (limit <= 0 || days <= 0)
        return std::nullopt;
    return used >= limit ? 0 : (limit - std::max<qint64>(used, 0)) / days;
}

// Megabytes of an allowance, rounded down: "63 MB", "1,240 MB"; below 10 MB with a decimal
// ("2.5 MB"), and none "0 MB".
QString AllowanceMegabytesText(qint64 bytes) {
    if (bytes > 0 && bytes < 10 * BytesPerMegabyte)
        return QCoreApplication::translate("PlanStanding", "%1 MB")
            .arg(TextLocale() ? TextLocale()->toString(bytes / (BytesPerMegabyte / 10) / 10.0, 'f', 1)
                              : QString::number(bytes / (BytesPerMegabyte / 10) / 10.0, 'f', 1));
    return QCoreApplication::translate("PlanStanding", "%1 MB").arg(GroupedNumber(bytes / BytesPerMegabyte));
}

UseState StateOf(qint64 used, qint64 limit, int percent, int warnPercent) {
    if (limit <= 0)
        return UseState::Ok;
    if (used >= limit)
        return UseState::Limit;
    return percent >= warnPercent ? UseState::Warning : UseState::Ok;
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

PackPhase PlanStanding::packPhase() const {
    if (!plan.isPack())
        return PackPhase::NoPack;
    if (today < cycle.first)
        return PackPhase::Ahead;
    return today > cycle.last ? PackPhase::Ended : PackPhase::Running;
}

qint64 PlanStanding::limitMinutes() const {
    return packPhase() == PackPhase::Ended ? 0 : std::max<qint64>(plan.limitMinutes, 0);
}

qint64 PlanStanding::limitBytes() const {
    if (plan.limitMegabytes <= 0 || packPhase() == PackPhase::Ended)
        return 0;
    return plan.limitMegabytes > Largest / BytesPerMegabyte ? Largest : plan.limitMegabytes * BytesPerMegabyte;
}

int PlanStanding::minutesPercent() const { return Percent(usedMinutes, limitMinutes()); }

int PlanStanding::dataPercent() const { return Percent(usedBytes, limitBytes()); }

qint64 PlanStanding::daysLeft() const {
    switch (packPhase()) {
    case PackPhase::Ahead:
        return cycle.dayCount();
    case PackPhase::Ended:
        return 0;
    case PackPhase::NoPack:
    case PackPhase::Running:
        break;
    }
    return std::max<qint64>(today.daysTo(cycle.last) + 1, 0);
}

qint64 PlanStanding::daysGone() const {
    if (packPhase() == PackPhase::Ahead)
        return 0;
    return std::clamp<qint64>(cycle.first.daysTo(today) + 1, 1, cycle.dayCount());
}

qint64 PlanStanding::projectedMinutes() const { return Projected(usedMinutes, daysGone(), cycle.dayCount()); }

qint64 PlanStanding::projectedBytes() const { return Projected(usedBytes, daysGone(), cycle.dayCount()); }

std::optional<QDate> PlanStanding::minutesRunOutDay() const { return RunOutDay(*this, usedMinutes, limitMinutes()); }

std::optional<QDate> PlanStanding::dataRunOutDay() const {
    return trafficKnown ? RunOutDay(*this, usedBytes, limitBytes()) : std::nullopt;
}

std::optional<qint64> PlanStanding::minutesPerDay() const { return PerDay(*this, usedMinutes, limitMinutes()); }

std::optional<qint64> PlanStanding::bytesPerDay() const {
    return dataKnown() ? PerDay(*this, usedBytes, limitBytes()) : std::nullopt;
}

UseState PlanStanding::minutesState() const {
    return StateOf(usedMinutes, limitMinutes(), minutesPercent(), plan.warnPercent);
}

UseState PlanStanding::dataState() const {
    return trafficKnown ? StateOf(usedBytes, limitBytes(), dataPercent(), plan.warnPercent) : UseState::Ok;
}

UseState PlanStanding::state() const { return std::max(minutesState(), dataState()); }

std::optional<int> PlanStanding::nearerPercent() const {
    std::optional<int> percent;
    if (limitMinutes() > 0)
        percent = minutesPercent();
    if (limitBytes() > 0 && dataKnown())
        percent = std::max(percent.value_or(0), dataPercent());
    return percent;
}

// A connection has to match the scope exactly, including upper and lower case.
bool InScope(const PlanSettings& plan, const CurrentUse& current) {
    return current.online && (plan.allConnections() || current.connection == plan.scope);
}

PlanStanding StandingOf(const PlanSettings& plan, const QDate& today, const DailyUse& recorded,
                        const CurrentUse& current) {
    PlanStanding standing;
    standing.plan = plan;
    standing.today = today;
    standing.cycle = PlanPeriod(plan, today);
    DayUse used;
    for (auto it = recorded.constBegin(); it != recorded.constEnd(); ++it) {
        if (standing.cycle.contains(it.key()))
            AddUse(used, *it);
    }
    // The current period will be recorded on the day it ends; while it runs it counts today.
    if (InScope(plan, current) && standing.cycle.contains(current.day.isValid() ? current.day : today))
        AddUse(used, UseOf(current));
    standing.usedMinutes = used.minutes;
    standing.usedBytes = used.bytes;
    standing.trafficKnown = used.hasTraffic;
    return standing;
}

QString StateName(UseState state) {
    switch (state) {
    case UseState::Warning:
        return QStringLiteral("warning");
    case UseState::Limit:
        return QStringLiteral("limit");
    case UseState::Ok:
        break;
    }
    return QStringLiteral("ok");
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

QString CycleText(const PlanStanding& standing) {
    return QCoreApplication::translate("PlanStanding", "%1 to %2, %3")
        .arg(DateText(standing.cycle.first), DateText(standing.cycle.last),
             standing.plan.allConnections() ? QCoreApplication::translate("PlanStanding", "all connections")
                                            : standing.plan.scope);
}

QString MinutesUsedText(const PlanStanding& standing) {
    if (standing.limitMinutes() <= 0)
        return QCoreApplication::translate("PlanStanding", "%1 minutes (no limit)")
            .arg(GroupedNumber(standing.usedMinutes));
    //: %1 the minutes used, %2 the limit, %3 the percentage of the limit used.
    return QCoreApplication::translate("PlanStanding", "%1 of %2 minutes (%3 %)")
        .arg(GroupedNumber(standing.usedMinutes), GroupedNumber(standing.limitMinutes()))
        .arg(standing.minutesPercent());
}

QString DataUsedText(const PlanStanding& standing) {
    if (!standing.trafficKnown)
        return standing.limitBytes() > 0 ? QCoreApplication::translate("PlanStanding", "No traffic recorded (limit %1)")
                                               .arg(BytesText(standing.limitBytes()))
                                         : QCoreApplication::translate("PlanStanding", "No traffic recorded");
    if (standing.limitBytes() <= 0)
        //: %1 the data used ("850 MB").
        return QCoreApplication::translate("PlanStanding", "%1 (no limit)").arg(BytesText(standing.usedBytes));
    //: %1 the data used ("850 MB"), %2 the limit ("1.0 GB"), %3 the percentage of the limit used.
    return QCoreApplication::translate("PlanStanding", "%1 of %2 (%3 %)")
        .arg(BytesText(standing.usedBytes), BytesText(standing.limitBytes()))
        .arg(standing.dataPercent());
}

QString DaysLeftText(const PlanStanding& standing) {
    const qint64 days = standing.daysLeft();
    if (standing.packPhase() == PackPhase::Ahead)
        //: A pack still to come: %1 its days, %2 its first day, %3 its last day.
        return QCoreApplication::translate("PlanStanding", "%1 days from %2 to %3")
            .arg(GroupedNumber(days), DateText(standing.cycle.first), DateText(standing.cycle.last));
    if (standing.packPhase() == PackPhase::Ended)
        //: %1 the pack's last day.
        return QCoreApplication::translate("PlanStanding", "None: the pack ended on %1")
            .arg(DateText(standing.cycle.last));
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
    if (standing.limitMinutes() > 0)
        //: The projection: %1 the minutes the cycle will have used at this rate, %2 the limit.
        text = QCoreApplication::translate("PlanStanding", "At this rate: %1 of %2 minutes")
                   .arg(GroupedNumber(standing.projectedMinutes()), GroupedNumber(standing.limitMinutes()));
    else
        text = QCoreApplication::translate("PlanStanding", "At this rate: %1 minutes")
                   .arg(GroupedNumber(standing.projectedMinutes()));
    if (standing.trafficKnown) {
        if (standing.limitBytes() > 0)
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
    const bool minutesUsedUp = minutes && standing.usedMinutes >= standing.limitMinutes();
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

QString PackText(const PlanStanding& standing) {
    switch (standing.packPhase()) {
    case PackPhase::Ahead:
        return QCoreApplication::translate("PlanStanding", "The pack starts on %1.")
            .arg(DateText(standing.cycle.first));
    case PackPhase::Ended:
        return QCoreApplication::translate("PlanStanding",
                                           "The pack ended on %1: no limit applies until a new one is entered.")
            .arg(DateText(standing.cycle.last));
    case PackPhase::NoPack:
    case PackPhase::Running:
        break;
    }
    return {};
}

QString OutlookText(const PlanStanding& standing) {
    if (QString pack = PackText(standing); !pack.isEmpty())
        return pack;
    if (QString runOut = RunOutText(standing); !runOut.isEmpty())
        return runOut;
    return ProjectionText(standing);
}

QString CycleCaption(const PlanStanding& standing) {
    return standing.plan.isPack() ? QCoreApplication::translate("PlanStanding", "Pack:")
                                  : QCoreApplication::translate("PlanStanding", "Cycle:");
}

QString AllowanceText(const PlanStanding& standing) {
    const std::optional<qint64> minutes = standing.minutesPerDay();
    const std::optional<qint64> bytes = standing.bytesPerDay();
    const QString until = DateText(standing.cycle.last);
    if (minutes && bytes)
        return QCoreApplication::translate("PlanStanding", "You can use %1 minutes and %2 a day until %3")
            .arg(GroupedNumber(*minutes), AllowanceMegabytesText(*bytes), until);
    if (minutes)
        return QCoreApplication::translate("PlanStanding", "You can use %1 minutes a day until %2")
            .arg(GroupedNumber(*minutes), until);
    if (bytes)
        return QCoreApplication::translate("PlanStanding", "You can use %1 a day until %2")
            .arg(AllowanceMegabytesText(*bytes), until);
    return {};
}

QString GlanceText(const PlanStanding& standing) {
    if (!standing.hasPlan())
        return {};
    switch (standing.packPhase()) {
    case PackPhase::Ahead:
        return QCoreApplication::translate("PlanStanding", "Plan: the pack starts on %1")
            .arg(DateText(standing.cycle.first));
    case PackPhase::Ended:
        return QCoreApplication::translate("PlanStanding", "Plan: the pack ended on %1")
            .arg(DateText(standing.cycle.last));
    case PackPhase::NoPack:
    case PackPhase::Running:
        break;
    }
    QStringList parts;
    if (standing.limitMinutes() > 0)
        parts.append(QCoreApplication::translate("PlanStanding", "%1 % of minutes").arg(standing.minutesPercent()));
    if (standing.limitBytes() > 0 && standing.dataKnown())
        parts.append(QCoreApplication::translate("PlanStanding", "%1 % of data").arg(standing.dataPercent()));
    const qint64 days = standing.daysLeft();
    parts.append(days == 1 ? QCoreApplication::translate("PlanStanding", "1 day left")
                           : QCoreApplication::translate("PlanStanding", "%1 days left").arg(GroupedNumber(days)));
    return QCoreApplication::translate("PlanStanding", "Plan: %1").arg(parts.join(QStringLiteral(", ")));
}

} // namespace linetally::plan
