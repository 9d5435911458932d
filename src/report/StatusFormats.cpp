/*
 * Turns one PlanStanding into the outputs of `linetally status`: lines for a terminal, a JSON
 * object, a waybar object, a short line and a monitoring line. Each formatter takes the standing
 * by const reference and returns a string, or a string with an exit status; nothing is written out
 * here. JSON and the monitoring line share the Quantity records built by Minutes and Data, so both
 * treat unknown traffic alike. The waybar object reuses Lines for its tooltip and StatusOneLine
 * for its text.
 */
#include "StatusFormats.h"

#include "ReportFormats.h"
#include "traffic/TrafficUnits.h"

#include <QCoreApplication>

namespace linetally {

using namespace plan;

namespace {

QString Number(qint64 value) { return QString::number(value); }

QString NumberOrNull(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString Day(const QDate& day) { return JsonString(day.toString(QStringLiteral("yyyy-MM-dd"))); }

// The figures of one quantity against its limit in force.
struct Quantity {
    // Kept apart from 0: no value prints as null in JSON and as U in the performance data, while a
    // known 0 prints as 0.
    std::optional<qint64> used; // none: not known
    qint64 limit = 0;           // 0: none in force
    int percent = 0;
    std::optional<qint64> projected;
    std::optional<qint64> perDay;
    UseState state = UseState::Ok;
};

Quantity Minutes(const PlanStanding& standing) {
    return {standing.usedMinutes,        standing.limitMinutes(),  standing.minutesPercent(),
            standing.projectedMinutes(), standing.minutesPerDay(), standing.minutesState()};
}

Quantity Data(const PlanStanding& standing) {
    // Unknown traffic still carries its limit, so JSON and the performance data can show the limit
    // beside a missing figure.
    if (!standing.dataKnown())
        return {std::nullopt, standing.limitBytes(), 0, std::nullopt, std::nullopt, UseState::Ok};
    return {standing.usedBytes,        standing.limitBytes(),  standing.dataPercent(),
            standing.projectedBytes(), standing.bytesPerDay(), standing.dataState()};
}

QString JsonOf(const Quantity& quantity) {
    const bool limited = quantity.limit > 0;
    return QStringLiteral("{\"used\": %1, \"limit\": %2, \"percent\": %3, \"projected\": %4, "
                          "\"allowance_per_day\": %5, \"state\": %6}")
        .arg(NumberOrNull(quantity.used), limited ? Number(quantity.limit) : QStringLiteral("null"),
             limited && quantity.used ? Number(quantity.percent) : QStringLiteral("null"),
             NumberOrNull(quantity.projected), NumberOrNull(quantity.perDay), JsonString(StateName(quantity.state)));
}

QString PackName(PackPhase phase) {
    // Without a default branch, compilers that check switches over enums can report a phase added
    // later.
    switch (phase) {
    case PackPhase::Ahead:
        return JsonString(QStringLiteral("ahead"));
    case PackPhase::Running:
        return JsonString(QStringLiteral("running"));
    case PackPhase::Ended:
        return JsonString(QStringLiteral("ended"));
    case PackPhase::NoPack:
        break;
    }
    return QStringLiteral("null");
}

// Text for Pango markup.
QString Markup(const QString& text) {
    QString escaped = text;
    // The ampersand has to go first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    escaped.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

// The figure at `percent` of `limit`, rounded up: the least use that reaches it.
qint64 ShareOf(qint64 limit, int percent) {
    // Splitting the limit into hundreds and a remainder keeps the products small, where limit *
    // percent could overflow for large byte counts. For 1501 at 80 percent, whole is 15 * 80 =
    // 1200 and part is 1 * 80 = 80, which adds 0 and then 1 for the remainder: 1201, as the exact
    // share is 1200.8.
    const qint64 whole = limit / 100 * percent;
    const qint64 part = limit % 100 * percent;
    return whole + part / 100 + (part % 100 > 0 ? 1 : 0);
}

// One figure of the performance data: label=value[unit];warn;crit;0.
QString PerformanceData(const QString& label, const std::optional<qint64>& used, const QString& unit, qint64 limit,
                        int warnPercent) {
    const QString value = used ? Number(*used) + unit : QStringLiteral("U");
    // The two thresholds stay empty but their semicolons remain, since the fields are told apart
    // by position: 630 minutes give "minutes=630;;;0", and with a limit of 1500 warned at 80
    // percent "minutes=630;1200;1500;0".
    if (limit <= 0)
        return QStringLiteral("%1=%2;;;0").arg(label, value);
    return QStringLiteral("%1=%2;%3;%4;0").arg(label, value, Number(ShareOf(limit, warnPercent)), Number(limit));
}

QString Summary(const PlanStanding& standing) {
    const QString data = standing.dataKnown() ? BytesText(standing.usedBytes)
                                              : QCoreApplication::translate("StatusCommand", "no traffic recorded");
    // Having no plan is settled before the pack's phase is looked at; this sentence and the final
    // list are the ones that use the data text or figures.
    if (!standing.hasPlan())
        return QCoreApplication::translate("StatusCommand", "no plan is set; %1 minutes and %2 since %3")
            .arg(GroupedNumber(standing.usedMinutes), data, DateText(standing.cycle.first));
    switch (standing.packPhase()) {
    case PackPhase::Ahead:
        return QCoreApplication::translate("StatusCommand", "the pack starts on %1")
            .arg(DateText(standing.cycle.first));
    case PackPhase::Ended:
        return QCoreApplication::translate("StatusCommand", "the pack ended on %1: no limit applies")
            .arg(DateText(standing.cycle.last));
    case PackPhase::NoPack:
    case PackPhase::Running:
        break;
    }
    // Reached by a monthly plan or a running pack, the cases in which days left are reported.
    QStringList parts{MinutesUsedText(standing), DataUsedText(standing)};
    const qint64 days = standing.daysLeft();
    parts.append(days == 1 ? QCoreApplication::translate("StatusCommand", "1 day left")
                           : QCoreApplication::translate("StatusCommand", "%1 days left").arg(GroupedNumber(days)));
    return parts.join(QStringLiteral(", "));
}

// The usage window's lines, their captions in a column of their own for a terminal, or each
// followed by one space (for a tooltip's proportional font).
QString Lines(const PlanStanding& standing, bool aligned) {
    const QList<std::pair<QString, QString>> figures{
        {CycleCaption(standing), CycleText(standing)},
        {QCoreApplication::translate("StatusCommand", "Days left:"), DaysLeftText(standing)},
        {QCoreApplication::translate("StatusCommand", "Minutes:"), MinutesUsedText(standing)},
        {QCoreApplication::translate("StatusCommand", "Data:"), DataUsedText(standing)},
    };
    // Stays 0 when not aligned, and leftJustified(0) returns a caption unchanged. Aligned, the
    // English captions are padded to the 10 characters of "Days left:", so "Data:" gets five
    // spaces besides the one that follows each caption.
    qsizetype width = 0;
    for (const auto& [caption, text] : figures)
        width = std::max(width, aligned ? caption.size() : 0);
    QString lines;
    // PrintableText works on the value alone; the line break is added afterwards so that it stays
    // a real one.
    for (const auto& [caption, text] : figures)
        lines += caption.leftJustified(width) + u' ' + PrintableText(text) + u'\n';
    lines += OutlookText(standing) + u'\n';
    // An empty allowance is left out altogether, so the text does not end in a blank line.
    if (const QString allowance = AllowanceText(standing); !allowance.isEmpty())
        lines += allowance + u'\n';
    return lines;
}

} // namespace

QString StatusText(const PlanStanding& standing) { return Lines(standing, true); }

QString StatusJson(const PlanStanding& standing) {
    const QString kind = !standing.hasPlan()      ? QStringLiteral("none")
                         : standing.plan.isPack() ? QStringLiteral("pack")
                                                  : QStringLiteral("monthly");
    // One arg call fills all its places at once, so a "%1" inside a connection's name is not taken
    // for a place to fill. The second template is filled on its own before the two are joined,
    // which lets its numbering start again at %1.
    return QStringLiteral("{\"version\": 1, \"plan\": %1, \"pack\": %2, \"from\": %3, \"to\": %4, \"today\": %5, "
                          "\"days_left\": %6, \"connection\": %7, \"warn_percent\": %8, \"state\": %9, ")
               .arg(JsonString(kind), PackName(standing.packPhase()), Day(standing.cycle.first),
                    Day(standing.cycle.last), Day(standing.today), Number(standing.daysLeft()),
                    standing.plan.allConnections() ? QStringLiteral("null") : JsonString(standing.plan.scope),
                    Number(standing.plan.warnPercent), JsonString(StateName(standing.state()))) +
           QStringLiteral("\"minutes\": %1, \"data\": %2}\n").arg(JsonOf(Minutes(standing)), JsonOf(Data(standing)));
}

QString StatusWaybar(const PlanStanding& standing) {
    QString tooltip = Lines(standing, false);
    // Lines ends in a line break whatever the standing, so one character can be cut without a
    // test.
    tooltip.chop(1); // the last line's end
    const QString state = StateName(standing.state());
    // Entities are made before the JSON quoting, so a reader that decodes the JSON gets finished
    // markup. %2 stands twice because alt and class carry the same state. A share of 130 percent
    // is written as 100, and no share as 0.
    return QStringLiteral("{\"text\": %1, \"alt\": %2, \"tooltip\": %3, \"class\": %2, \"percentage\": %4}\n")
        .arg(JsonString(Markup(StatusOneLine(standing))), JsonString(state), JsonString(Markup(tooltip)),
             Number(std::min(standing.nearerPercent().value_or(0), 100)));
}

QString StatusOneLine(const PlanStanding& standing) {
    QStringList parts;
    // The first arg call fills %1 and %2 together and the second fills %3; the lone percent sign
    // before the bracket is no place marker and stays, as in "630/1,500 min (42 %)".
    parts.append(standing.limitMinutes() > 0
                     ? QCoreApplication::translate("StatusCommand", "%1/%2 min (%3 %)")
                           .arg(GroupedNumber(standing.usedMinutes), GroupedNumber(standing.limitMinutes()))
                           .arg(standing.minutesPercent())
                     : QCoreApplication::translate("StatusCommand", "%1 min").arg(GroupedNumber(standing.usedMinutes)));
    // Unknown traffic is mentioned only against a limit, as "no traffic/2.0 GB"; with neither
    // known traffic nor a limit, the line has no data part.
    if (standing.dataKnown())
        parts.append(standing.limitBytes() > 0
                         ? QCoreApplication::translate("StatusCommand", "%1/%2 (%3 %)")
                               .arg(BytesText(standing.usedBytes), BytesText(standing.limitBytes()))
                               .arg(standing.dataPercent())
                         : BytesText(standing.usedBytes));
    else if (standing.limitBytes() > 0)
        parts.append(
            QCoreApplication::translate("StatusCommand", "no traffic/%1").arg(BytesText(standing.limitBytes())));
    // A pack that is ahead or ended shows its date in place of the days left, and without a plan
    // neither appears.
    if (standing.packPhase() == PackPhase::Ahead)
        parts.append(QCoreApplication::translate("StatusCommand", "pack from %1").arg(DateText(standing.cycle.first)));
    else if (standing.packPhase() == PackPhase::Ended)
        parts.append(QCoreApplication::translate("StatusCommand", "pack ended %1").arg(DateText(standing.cycle.last)));
    else if (standing.hasPlan())
        parts.append(
            standing.daysLeft() == 1
                ? QCoreApplication::translate("StatusCommand", "1 day left")
                : QCoreApplication::translate("StatusCommand", "%1 days left").arg(GroupedNumber(standing.daysLeft())));
    return PrintableText(parts.join(QStringLiteral(", ")));
}

PluginResult StatusCheck(const PlanStanding& standing) {
    // Indexed by the exit status below, so the order must follow PluginExit's values: Ok 0,
    // Warning 1, Critical 2.
    static const QString Labels[] = {QStringLiteral("LINETALLY OK"), QStringLiteral("LINETALLY WARNING"),
                                     QStringLiteral("LINETALLY CRITICAL")};
    const UseState state = standing.state();
    const int status = state == UseState::Limit     ? PluginExit::Critical
                       : state == UseState::Warning ? PluginExit::Warning
                                                    : PluginExit::Ok;
    const Quantity minutes = Minutes(standing);
    const Quantity data = Data(standing);
    QString summary = PrintableText(Summary(standing));
    // A "|" left in the summary would end it early and have the rest read as performance data.
    summary.replace(u'|', u'/'); // the performance data's mark
    return {status, QStringLiteral("%1 - %2 | %3 %4\n")
                        .arg(Labels[status], summary,
                             PerformanceData(QStringLiteral("minutes"), minutes.used, QString(), minutes.limit,
                                             standing.plan.warnPercent),
                             PerformanceData(QStringLiteral("data"), data.used, QStringLiteral("B"), data.limit,
                                             standing.plan.warnPercent))};
}

// The problem text gets the same cleaning as the summary in StatusCheck. It is joined by
// concatenation, so percent signs in it need no care.
PluginResult StatusUnknown(const QString& problem) {
    QString text = PrintableText(problem);
    text.replace(u'|', u'/');
    return {PluginExit::Unknown, QStringLiteral("LINETALLY UNKNOWN - ") + text + u'\n'};
}

} // namespace linetally
