/*
 * Reads, checks and writes the group [Plan] of the settings file, where the size of the usage
 * window is kept too. ReadPlan collects the problems of all keys through a GroupReader and hands
 * out the plan only when the reading is not damaged. WritePlanSettings is more lenient: UsablePlan
 * first replaces values out of range by their defaults, and the result is written in the form
 * ReadPlan takes. IsConnectionName and IsPackStart hold the rules that reading, writing and the
 * plan window's input share.
 */
#include "PlanSettings.h"

#include "common/AppError.h"
#include "common/EditedSettingsFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <optional>

namespace linetally::plan {

namespace {

// QSettings takes the part before the slash as the section, so these keys stand under [Plan].
const QString Group = QStringLiteral("Plan/");
// The one source of fallback values, for missing keys in ReadPlan as for values out of range in
// UsablePlan.
const PlanSettings Defaults;
// All connections, in a file without AllConnections.
const QString OldAllScope = QStringLiteral("all");
const QString MonthlyKind = QStringLiteral("monthly");
const QString PackKind = QStringLiteral("pack");
// The form in the file, which Day's pattern must match; the plan window's input uses dd/MM/yyyy
// instead.
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

[[noreturn]] void RaiseAccessError() {
    throw AppError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("PlanSettings", "Path/File access error"));
}

// A whole decimal number in lo..hi. Blanks around the digits are allowed; signs, fractions,
// other bases and numbers past 64 bits are not.
std::optional<qint64> WholeNumber(const QString& text, qint64 lo, qint64 hi) {
    const QString digits = text.trimmed();
    // The largest qint64, 9223372036854775807, has 19 digits. A greater number of 19 digits, such
    // as 9999999999999999999, passes here and is turned down through ok below.
    if (digits.isEmpty() || digits.size() > 19)
        return std::nullopt;
    // Needed because toLongLong alone would accept a sign, as in +5 or -5.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok && value >= lo && value <= hi ? std::optional<qint64>(value) : std::nullopt;
}

// A day written YYYY-MM-DD, blanks around it allowed.
QDate Day(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString day = text.trimmed();
    // 2025-02-30 fits the pattern but is no date; the invalid QDate it gives is what IsPackStart
    // later turns down.
    return pattern.match(day).hasMatch() ? QDate::fromString(day, DayFormat) : QDate();
}

// A value quoted in a problem: its first 40 characters, each control character written \xHH.
QString Quoted(const QString& value) {
    QString shown;
    // The cut is made before the escapes are written, so the shown text can be longer than 40: a
    // tab becomes \x09, and 40 tabs take 160 characters.
    for (const QChar c : value.left(40)) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return u'"' + shown + (value.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// The keys of group [Plan] as the file holds them, and what is wrong with the ones read.
class GroupReader {
public:
    // Keeps a reference only, so the QSettings must outlive the reader.
    explicit GroupReader(const QSettings& settings) : m_settings(settings) {}

    // The key's value; none when it is missing or empty. A value QSettings reads as a list
    // ("1,2") is the list's text, which no key takes.
    std::optional<QString> value(const QString& key) const {
        const QVariant stored = m_settings.value(Group + key);
        if (!stored.isValid())
            return std::nullopt;
        const QString text =
            stored.typeId() == QMetaType::QString ? stored.toString() : stored.toStringList().join(QStringLiteral(","));
        // The blanks are trimmed for the test but not from the result. Kind, numbers and days are
        // trimmed where they are used, while Scope keeps its blanks as part of the name.
        return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text);
    }

    // The key's whole number in lo..hi, its default when it is missing; `what` names the range
    // when the value is none of them ("is no day from 1 to 28").
    qint64 number(const QString& key, qint64 lo, qint64 hi, qint64 fallback, const QString& what) {
        const std::optional<QString> text = value(key);
        if (!text)
            return fallback;
        // A bad value is noted and replaced by the fallback instead of ending the reading, so one
        // pass finds the faults of all keys. A missing key returned above without a problem.
        const std::optional<qint64> number = WholeNumber(*text, lo, hi);
        if (!number) {
            // The three texts go into one arg call, which replaces the places in a single pass.
            // Chained calls would take a %2 inside the quoted value for a place of their own.
            damaged(key, QStringLiteral("%1 %2 %3").arg(key, Quoted(*text), what));
            return fallback;
        }
        return *number;
    }

    void damaged(const QString& key, const QString& text) { problems.append({key, text}); }

    QList<PlanProblem> problems;

private:
    const QSettings& m_settings;
};

} // namespace

bool IsConnectionName(const QString& text) {
    if (text.isEmpty() || text.size() > MaxScopeLength)
        return false;
    // Goes by UTF-16 units, so a character beyond U+FFFF, stored as two surrogates, is turned down
    // as well. Format characters are out because they are invisible and would let two different
    // names look the same.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.category() == QChar::Other_Surrogate || c.category() == QChar::Other_NotAssigned ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

bool IsPackStart(const QDate& day, int packDays) {
    // The pack's last day is the start plus packDays - 1, and it has to keep a year of four
    // digits: 30 days from 9999-12-15 would end on 10000-01-13, so that start is refused. The
    // range of packDays is tested before it is used in addDays.
    return day.isValid() && day.year() >= 100 && packDays >= 1 && packDays <= MaxPackDays &&
           day.addDays(packDays - 1).year() <= 9999;
}

PlanSettings UsablePlan(const PlanSettings& plan) {
    PlanSettings usable = plan;
    if (plan.cycleStartDay < 1 || plan.cycleStartDay > 28)
        usable.cycleStartDay = Defaults.cycleStartDay;
    // Corrected before the start day, because the next check uses the corrected number: with
    // packDays 0 the start is judged by the default length.
    if (plan.packDays < 1 || plan.packDays > MaxPackDays)
        usable.packDays = Defaults.packDays;
    if (!IsPackStart(usable.packStart, usable.packDays))
        usable.packStart = Defaults.packStart;
    if (plan.isPack() && !usable.packStart.isValid())
        usable.kind = PlanKind::Monthly; // a pack without its days is none
    if (plan.limitMinutes < 0 || plan.limitMinutes > MaxLimitMinutes)
        usable.limitMinutes = Defaults.limitMinutes;
    if (plan.limitMegabytes < 0 || plan.limitMegabytes > MaxLimitMegabytes)
        usable.limitMegabytes = Defaults.limitMegabytes;
    // IsConnectionName refuses an empty name, so a plan over all connections has to be let through
    // first.
    if (!plan.allConnections() && !IsConnectionName(plan.scope))
        usable.scope = Defaults.scope;
    if (plan.warnPercent < 1 || plan.warnPercent > 99)
        usable.warnPercent = Defaults.warnPercent;
    return usable;
}

PlanReading ReadPlan(const QString& settingsFile) {
    PlanReading reading;
    // The settings belong to this copy, which therefore has to live until the last key is read.
    const SettingsFileCopy copy(settingsFile);
    const QSettings& settings = copy.settings();
    // A file that cannot be read, or below one that is not in the form of a settings file, is
    // reported with an empty key, as no single key is at fault.
    if (!copy.problem().isEmpty()) {
        reading.problems.append(
            {QString(),
             QCoreApplication::translate("PlanSettings", "the settings file cannot be read: %1").arg(copy.problem())});
        return reading;
    }
    if (settings.status() != QSettings::NoError) {
        reading.problems.append(
            {QString(),
             QCoreApplication::translate("PlanSettings", "the settings file %1 is not in the form of a settings file")
                 .arg(settingsFile)});
        return reading;
    }
    GroupReader group(settings);
    PlanSettings plan;
    const std::optional<QString> kind = group.value(QStringLiteral("Kind"));
    // The comparison is case sensitive. A missing Kind is no problem and leaves the default kind.
    if (kind && kind->trimmed() == PackKind) {
        plan.kind = PlanKind::Pack;
    } else if (kind && kind->trimmed() != MonthlyKind) {
        group.damaged(
            QStringLiteral("Kind"),
            QCoreApplication::translate("PlanSettings", "Kind %1 is neither monthly nor pack").arg(Quoted(*kind)));
    }
    // Beside a pack the start day goes through WholeNumber directly, so a bad one silently becomes
    // the default. In the monthly branch the same text is reported as damaged.
    if (plan.isPack()) {
        // The monthly choice is kept beside a pack; it counts nothing while the pack is set.
        plan.cycleStartDay = int(WholeNumber(group.value(QStringLiteral("CycleStartDay")).value_or(QString()), 1, 28)
                                     .value_or(Defaults.cycleStartDay));
        const std::optional<QString> days = group.value(QStringLiteral("PackDays"));
        const std::optional<QString> start = group.value(QStringLiteral("PackStart"));
        // Unlike the other numbers, a missing PackDays or PackStart is a fault in itself. The days
        // are read first, as the start is checked against them; when they are damaged the default
        // length serves, so PackDays=0 does not make a good start day look wrong.
        if (days)
            plan.packDays = int(group.number(
                QStringLiteral("PackDays"), 1, MaxPackDays, Defaults.packDays,
                QCoreApplication::translate("PlanSettings", "is no number of days from 1 to %1").arg(MaxPackDays)));
        else
            group.damaged(QStringLiteral("PackDays"),
                          QCoreApplication::translate("PlanSettings", "a pack needs its number of days, PackDays"));
        if (start)
            plan.packStart = Day(*start);
        if (!start)
            group.damaged(QStringLiteral("PackStart"),
                          QCoreApplication::translate("PlanSettings", "a pack needs its first day, PackStart"));
        else if (!IsPackStart(plan.packStart, plan.packDays))
            group.damaged(QStringLiteral("PackStart"),
                          QCoreApplication::translate(
                              "PlanSettings",
                              "PackStart %1 is no first day of a pack (YYYY-MM-DD, its days in the years 100 to 9999)")
                              .arg(Quoted(*start)));
    } else {
        plan.cycleStartDay = int(group.number(QStringLiteral("CycleStartDay"), 1, 28, Defaults.cycleStartDay,
                                              QCoreApplication::translate("PlanSettings", "is no day from 1 to 28")));
    }
    plan.limitMinutes = group.number(
        QStringLiteral("LimitMinutes"), 0, MaxLimitMinutes, Defaults.limitMinutes,
        QCoreApplication::translate("PlanSettings", "is no whole number from 0 to %1").arg(MaxLimitMinutes));
    plan.limitMegabytes = group.number(
        QStringLiteral("LimitMegabytes"), 0, MaxLimitMegabytes, Defaults.limitMegabytes,
        QCoreApplication::translate("PlanSettings", "is no whole number from 0 to %1").arg(MaxLimitMegabytes));
    // AllConnections=1 or 0 says; without it the file is one written before it, where
    // Scope=all was all connections.
    const qint64 all = group.number(QStringLiteral("AllConnections"), 0, 1, -1,
                                    QCoreApplication::translate("PlanSettings", "is neither 0 nor 1"));
    const std::optional<QString> scope = group.value(QStringLiteral("Scope"));
    // With AllConnections=0, Scope=all means a connection of that name; without AllConnections it
    // means all of them. Without AllConnections, Scope=Work means that one connection, and no
    // Scope at all means all. AllConnections=1 leaves Scope unused.
    const bool oneConnection = all == 0 || (all < 0 && scope && *scope != OldAllScope);
    if (oneConnection && scope && IsConnectionName(*scope))
        plan.scope = *scope;
    else if (oneConnection && scope)
        group.damaged(
            QStringLiteral("Scope"),
            QCoreApplication::translate("PlanSettings", "Scope %1 is no connection's name").arg(Quoted(*scope)));
    else if (oneConnection)
        group.damaged(QStringLiteral("Scope"),
                      QCoreApplication::translate("PlanSettings", "AllConnections=0 names no connection in Scope"));
    plan.warnPercent = int(group.number(QStringLiteral("WarnPercent"), 1, 99, Defaults.warnPercent,
                                        QCoreApplication::translate("PlanSettings", "is no percentage from 1 to 99")));
    plan.hangUpAtLimit = group.number(QStringLiteral("HangUpAtLimit"), 0, 1, 0,
                                      QCoreApplication::translate("PlanSettings", "is neither 0 nor 1")) == 1;
    reading.problems = group.problems;
    // One damaged key is enough to withhold the whole plan: the reading then keeps its default
    // one, so limits are not applied from a group that was only partly understood.
    if (!reading.damaged())
        reading.plan = plan;
    return reading;
}

// Drops the problems, so a caller cannot tell a damaged plan from a default one; ReadPlan tells
// them apart.
PlanSettings ReadPlanSettings(const QString& settingsFile) { return ReadPlan(settingsFile).plan; }

QString PlanProblemsText(const PlanReading& reading, bool values) {
    QStringList parts;
    for (const PlanProblem& problem : reading.problems) {
        // Without values the message names the keys alone and leaves out what the file holds in
        // them. A problem of the whole file has no key and gives its text either way.
        const QString part = values || problem.key.isEmpty() ? problem.text : problem.key;
        if (!parts.contains(part))
            parts.append(part);
    }
    return QCoreApplication::translate("PlanSettings", "The plan in the settings cannot be used (%1): no plan applies.")
        .arg(parts.join(QStringLiteral("; ")));
}

void WritePlanSettings(const QString& settingsFile, const PlanSettings& plan) {
    // Written as the program's own settings are: the other groups stay as they were, and a
    // failure leaves the file as it was.
    const PlanSettings usable = UsablePlan(plan);
    const QSettings::Status status = EditSettingsFile(settingsFile, [&](QSettings& settings) {
        settings.setValue(Group + QStringLiteral("Kind"), usable.isPack() ? PackKind : MonthlyKind);
        // Written for a pack too, so the day is still there when the user goes back to the monthly
        // cycle; ReadPlan picks it up in both branches.
        settings.setValue(Group + QStringLiteral("CycleStartDay"), QString::number(usable.cycleStartDay));
        // A monthly plan removes the pack's keys, so no outdated pack stays behind in the file.
        if (usable.isPack()) {
            settings.setValue(Group + QStringLiteral("PackStart"), usable.packStart.toString(DayFormat));
            settings.setValue(Group + QStringLiteral("PackDays"), QString::number(usable.packDays));
        } else {
            settings.remove(Group + QStringLiteral("PackStart"));
            settings.remove(Group + QStringLiteral("PackDays"));
        }
        settings.setValue(Group + QStringLiteral("LimitMinutes"), QString::number(usable.limitMinutes));
        settings.setValue(Group + QStringLiteral("LimitMegabytes"), QString::number(usable.limitMegabytes));
        // Written in either case, because without it ReadPlan would take a connection that is
        // really named "all" for all connections.
        settings.setValue(Group + QStringLiteral("AllConnections"),
                          usable.allConnections() ? QStringLiteral("1") : QStringLiteral("0"));
        if (usable.allConnections())
            settings.remove(Group + QStringLiteral("Scope"));
        else
            settings.setValue(Group + QStringLiteral("Scope"), usable.scope);
        settings.setValue(Group + QStringLiteral("WarnPercent"), QString::number(usable.warnPercent));
        settings.setValue(Group + QStringLiteral("HangUpAtLimit"),
                          usable.hangUpAtLimit ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // RaiseAccessError throws, so a normal return means the edit ended without an error.
    if (status != QSettings::NoError)
        RaiseAccessError();
}

QSize ReadUsageWindowSize(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    const auto extent = [&settings](const char* key) {
        const QVariant value = settings.value(Group + QLatin1String(key));
        // A missing key gives an invalid QVariant, and a value with a comma such as 800,600 a
        // list; both count as no size.
        if (value.typeId() != QMetaType::QString)
            return -1;
        return int(WholeNumber(value.toString(), 1, MaxWindowExtent).value_or(-1));
    };
    // QSize is valid only when neither side is negative, so one bad side drops both: a width of
    // 800 with no height gives (800, -1) and then an empty result.
    const QSize size(extent("UsageWindowWidth"), extent("UsageWindowHeight"));
    return size.isValid() ? size : QSize();
}

void WriteUsageWindowSize(const QString& settingsFile, const QSize& size) {
    const QSettings::Status status = EditSettingsFile(settingsFile, [&size](QSettings& settings) {
        // Clamped to the range ReadUsageWindowSize accepts, so a width of 0 is stored as 1 and can
        // be read back.
        settings.setValue(Group + QStringLiteral("UsageWindowWidth"),
                          QString::number(std::clamp(size.width(), 1, MaxWindowExtent)));
        settings.setValue(Group + QStringLiteral("UsageWindowHeight"),
                          QString::number(std::clamp(size.height(), 1, MaxWindowExtent)));
    });
    if (status != QSettings::NoError)
        RaiseAccessError();
}

} // namespace linetally::plan
