#include "PlanSettings.h"

#include "common/AppError.h"
#include "common/EditedSettingsFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>

namespace linetally::plan {

namespace {

const QString Group = QStringLiteral("Plan/");
const PlanSettings Defaults;
// All connections, in a file without AllConnections.
const QString OldAllScope = QStringLiteral("all");

[[noreturn]] void RaiseAccessError() {
    throw AppError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("PlanSettings", "Path/File access error"));
}

// A whole decimal number in lo..hi, or fallback. Blanks around the digits are allowed; signs,
// fractions, other bases and numbers past 64 bits are not.
qint64 WholeNumber(const QString& text, qint64 lo, qint64 hi, qint64 fallback) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 19)
        return fallback;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return fallback;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok && value >= lo && value <= hi ? value : fallback;
}

// The settings file's own value of the key, as text; a value QSettings reads as a list
// ("1,2") or anything else that is no single text is no value.
QString StoredText(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(Group + key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

int CycleStartDayFromText(const QString& text) { return int(WholeNumber(text, 1, 28, Defaults.cycleStartDay)); }

qint64 LimitMinutesFromText(const QString& text) {
    return WholeNumber(text, 0, MaxLimitMinutes, Defaults.limitMinutes);
}

qint64 LimitMegabytesFromText(const QString& text) {
    return WholeNumber(text, 0, MaxLimitMegabytes, Defaults.limitMegabytes);
}

bool IsConnectionName(const QString& text) {
    if (text.isEmpty() || text.size() > MaxScopeLength)
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.category() == QChar::Other_Surrogate || c.category() == QChar::Other_NotAssigned ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

int WarnPercentFromText(const QString& text) { return int(WholeNumber(text, 1, 99, Defaults.warnPercent)); }

bool HangUpAtLimitFromText(const QString& text) { return WholeNumber(text, 0, 1, 0) == 1; }

PlanSettings UsablePlan(const PlanSettings& plan) {
    PlanSettings usable = plan;
    if (plan.cycleStartDay < 1 || plan.cycleStartDay > 28)
        usable.cycleStartDay = Defaults.cycleStartDay;
    if (plan.limitMinutes < 0 || plan.limitMinutes > MaxLimitMinutes)
        usable.limitMinutes = Defaults.limitMinutes;
    if (plan.limitMegabytes < 0 || plan.limitMegabytes > MaxLimitMegabytes)
        usable.limitMegabytes = Defaults.limitMegabytes;
    if (!plan.allConnections() && !IsConnectionName(plan.scope))
        usable.scope = Defaults.scope;
    if (plan.warnPercent < 1 || plan.warnPercent > 99)
        usable.warnPercent = Defaults.warnPercent;
    return usable;
}

PlanSettings ReadPlanSettings(const QString& settingsFile) {
    const SettingsFileCopy copy(settingsFile);
    const QSettings& settings = copy.settings();
    if (settings.status() != QSettings::NoError)
        return Defaults;
    PlanSettings plan;
    plan.cycleStartDay = CycleStartDayFromText(StoredText(settings, QStringLiteral("CycleStartDay")));
    plan.limitMinutes = LimitMinutesFromText(StoredText(settings, QStringLiteral("LimitMinutes")));
    plan.limitMegabytes = LimitMegabytesFromText(StoredText(settings, QStringLiteral("LimitMegabytes")));
    // AllConnections=1 or 0 says; without it (or with another value) the file is one written
    // before it, where Scope=all was all connections.
    const QString scope = StoredText(settings, QStringLiteral("Scope"));
    const qint64 all = WholeNumber(StoredText(settings, QStringLiteral("AllConnections")), 0, 1, -1);
    const bool oneConnection = all == 0 || (all < 0 && scope != OldAllScope);
    if (oneConnection && IsConnectionName(scope))
        plan.scope = scope;
    plan.warnPercent = WarnPercentFromText(StoredText(settings, QStringLiteral("WarnPercent")));
    plan.hangUpAtLimit = HangUpAtLimitFromText(StoredText(settings, QStringLiteral("HangUpAtLimit")));
    return plan;
}

void WritePlanSettings(const QString& settingsFile, const PlanSettings& plan) {
    // Written as the program's own settings are: the other groups stay as they were, and a
    // failure leaves the file as it was.
    const PlanSettings usable = UsablePlan(plan);
    const QSettings::Status status = EditSettingsFile(settingsFile, [&](QSettings& settings) {
        settings.setValue(Group + QStringLiteral("CycleStartDay"), QString::number(usable.cycleStartDay));
        settings.setValue(Group + QStringLiteral("LimitMinutes"), QString::number(usable.limitMinutes));
        settings.setValue(Group + QStringLiteral("LimitMegabytes"), QString::number(usable.limitMegabytes));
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
    if (status != QSettings::NoError)
        RaiseAccessError();
}

QSize ReadUsageWindowSize(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    const auto extent = [&settings](const char* key) {
        return int(WholeNumber(StoredText(settings, QLatin1String(key)), 1, MaxWindowExtent, -1));
    };
    const QSize size(extent("UsageWindowWidth"), extent("UsageWindowHeight"));
    return size.isValid() ? size : QSize();
}

void WriteUsageWindowSize(const QString& settingsFile, const QSize& size) {
    const QSettings::Status status = EditSettingsFile(settingsFile, [&size](QSettings& settings) {
        settings.setValue(Group + QStringLiteral("UsageWindowWidth"),
                          QString::number(std::clamp(size.width(), 1, MaxWindowExtent)));
        settings.setValue(Group + QStringLiteral("UsageWindowHeight"),
                          QString::number(std::clamp(size.height(), 1, MaxWindowExtent)));
    });
    if (status != QSettings::NoError)
        RaiseAccessError();
}

} // namespace linetally::plan
