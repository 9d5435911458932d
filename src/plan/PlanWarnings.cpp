/*
 * Works out which notices about a plan's limits are due and remembers, for one cycle at a time,
 * which have gone out. Due compares the standing with the limits in force, adds a key such as
 * minutes-limit:1500 to the cycle's set for each mark newly reached, and returns the new notices.
 * SentIn loads that set when the cycle's first day changes, and Save writes it when it has grown.
 * A key is added before the caller gets its notice, so a caller that drops the returned list loses
 * those notices for the cycle.
 */
#include "PlanWarnings.h"

#include "common/RegularFile.h"
#include "common/ReplacingFile.h"
#include "monitor/PeriodCheckpoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace linetally::plan {

namespace {

// Larger than any state the program writes: a bigger file is damaged.
constexpr qint64 MaxStateFileSize = 64 * 1024;

QString Key(const char* what, qint64 limit) { return QStringLiteral("%1:%2").arg(QLatin1String(what)).arg(limit); }

QString Body(const QString& used, const PlanStanding& standing, bool hangingUp) {
    //: The second line of a plan notice: %1 the days left ("12 days left, until 14/01/2027").
    QString body = used + QStringLiteral("\n") +
                   QCoreApplication::translate("PlanWarnings", "%1 in the cycle.").arg(DaysLeftText(standing));
    if (hangingUp)
        body += QStringLiteral("\n") +
                QCoreApplication::translate("PlanWarnings", "The line is being hung up, as the plan asks.");
    return body;
}

} // namespace

WarningState::WarningState(QString filePath) : m_filePath(std::move(filePath)) {}

QString WarningState::DefaultPath() {
    return PeriodCheckpoint::DefaultFolder() + QStringLiteral("/plan-warnings.json");
}

QSet<QString> WarningState::SentIn(const QDate& cycleFirst) const {
    RegularFile file(m_filePath);
    // One byte more than the limit is asked for, so that a file of exactly 65,536 bytes is still
    // taken while a longer one is told by its size.
    const std::optional<QByteArray> bytes = file.Read(MaxStateFileSize + 1);
    if (!bytes || bytes->size() > MaxStateFileSize)
        return {};
    // Bytes that are not a JSON object give an empty object here; its cycle then reads as an empty
    // text, which matches no valid date.
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    if (object.value(QStringLiteral("cycle")).toString() != cycleFirst.toString(Qt::ISODate))
        return {};
    QSet<QString> sent;
    for (const QJsonValue& value : object.value(QStringLiteral("sent")).toArray()) {
        if (value.isString())
            sent.insert(value.toString());
    }
    return sent;
}

QString WarningState::Save(const QDate& cycleFirst, const QSet<QString>& sent) const {
    // A QSet has no fixed order; sorting makes the same set give the same list in the file.
    QStringList sorted(sent.cbegin(), sent.cend());
    sorted.sort();
    const QJsonObject object{{QStringLiteral("cycle"), cycleFirst.toString(Qt::ISODate)},
                             {QStringLiteral("sent"), QJsonArray::fromStringList(sorted)}};
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("PlanWarnings", "cannot create the folder %1").arg(folder);
    // Something else that stands in its place (a FIFO, a folder) is left as it is.
    if (const RegularFile present(m_filePath); present.status() == RegularFile::Status::NotRegular)
        return present.errorString();
    ReplacingFile file(m_filePath);
    if (!file.open() || !file.write(QJsonDocument(object).toJson()) || !file.commit())
        return file.errorString();
    return QString();
}

bool PlanWarnings::LimitReached(const PlanStanding& standing) { return standing.state() == UseState::Limit; }

QList<PlanNotice> PlanWarnings::Due(const PlanStanding& standing) {
    const PlanSettings& plan = standing.plan;
    // m_cycle starts as a null date, so the first standing loads the file; later calls use the set
    // in memory until the cycle's first day changes.
    if (m_cycle != standing.cycle.first) {
        m_cycle = standing.cycle.first;
        m_sent = m_state.SentIn(m_cycle);
    }
    QSet<QString>& sent = m_sent;
    const QSet<QString> before = sent;
    QList<PlanNotice> notices;
    const bool hangingUp = plan.hangUpAtLimit && LimitReached(standing);

    // limit: the plan's figure (minutes or megabytes), which names the notices.
    const auto check = [&](const char* warnKey, const char* limitKey, qint64 limit, bool atLimit, int percent,
                           const QString& usedText) {
        if (limit <= 0)
            return;
        const QString warned = Key(warnKey, limit);
        const QString reached = Key(limitKey, limit);
        // With a limit of 1,500 and a warning at 80 %, a jump from 1,190 to 1,500 sends the
        // limit's notice alone. The warning is marked too, so that it cannot follow if the use
        // later counts as less.
        if (atLimit) {
            if (!sent.contains(reached)) {
                notices.append({QCoreApplication::translate("PlanWarnings", "Linetally: plan limit reached"),
                                Body(usedText, standing, hangingUp), true});
            }
            sent.insert(reached);
            sent.insert(warned);
        } else if (percent >= plan.warnPercent && !sent.contains(warned)) {
            //: A notice's title: %1 the percentage of the plan's limit used.
            notices.append(
                {QCoreApplication::translate("PlanWarnings", "Linetally: %1 % of the plan used").arg(percent),
                 Body(usedText, standing, false), false});
            sent.insert(warned);
        }
    };
    // The limits in force: none once a pack has ended.
    check("minutes-warn", "minutes-limit", standing.limitMinutes(), standing.minutesState() == UseState::Limit,
          standing.minutesPercent(),
          //: A notice's first line: %1 the minutes used, %2 the limit in minutes.
          QCoreApplication::translate("PlanWarnings", "Minutes used: %1 of %2.")
              .arg(GroupedNumber(standing.usedMinutes), GroupedNumber(standing.limitMinutes())));
    if (standing.trafficKnown) {
        // limitBytes() is 0 once a pack has ended, while limitMegabytes still holds the plan's
        // figure; passing 0 then makes check return at once. Otherwise the key carries the
        // megabytes, not the bytes.
        check("data-warn", "data-limit", standing.limitBytes() > 0 ? plan.limitMegabytes : 0,
              standing.dataState() == UseState::Limit, standing.dataPercent(),
              //: A notice's first line: %1 the data used ("850 MB"), %2 the limit ("1.0 GB").
              QCoreApplication::translate("PlanWarnings", "Data used: %1 of %2.")
                  .arg(BytesText(standing.usedBytes), BytesText(standing.limitBytes())));
    }
    // After a failed write the keys stay in memory, and the next write is tried when another key
    // is added.
    if (sent != before) {
        const QString problem = m_state.Save(m_cycle, sent);
        if (!problem.isEmpty() && !m_unsaved && m_unsavedSaid)
            m_unsavedSaid(problem);
        m_unsaved = !problem.isEmpty();
    }
    return notices;
}

} // namespace linetally::plan
