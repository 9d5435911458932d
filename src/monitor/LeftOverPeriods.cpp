#include "LeftOverPeriods.h"

#include "PeriodCheckpoint.h"
#include "store/UsageStore.h"

#include <QCoreApplication>

namespace linetally {

QString LeftOverPeriods::KeptText(const QString& path) {
    //: Follows the description of an error; keep the blank at the start. %1 is a file's path.
    return QCoreApplication::translate(
               "LeftOverPeriods", " The online period is kept in %1 and is recorded at the next start, or as soon as "
                                  "another period is recorded.")
        .arg(path);
}

QList<AppError> LeftOverPeriods::RecordAll(const QDateTime& now) {
    QList<AppError> problems;
    for (const QString& path : m_checkpoint.LeftOverFiles()) {
        try {
            const PeriodCheckpoint::Loaded loaded = m_checkpoint.Load(path, now);
            if (loaded.kind == PeriodCheckpoint::Loaded::Kind::None) {
                continue;
            }
            if (loaded.kind == PeriodCheckpoint::Loaded::Kind::Unreadable) {
                const QString keptAs = m_checkpoint.SetAside(path);
                problems.append(
                    AppError(ErrorNumber::InvalidFileFormat,
                             QCoreApplication::translate("LeftOverPeriods",
                                                         "The online period left by an earlier run cannot be read "
                                                         "(%1). The file is kept as %2.")
                                 .arg(loaded.problem, keptAs)));
                continue;
            }
            if (const std::optional<InterruptedRecord> interrupted = RecordOfInterruptedPeriod(loaded.period)) {
                try {
                    // A run that stopped between recording the period and removing its file
                    // has recorded it already.
                    if (!m_usage.HasDuration(interrupted->record, interrupted->day)) {
                        m_usage.SaveDuration(interrupted->record, interrupted->day,
                                             m_observedStep ? m_observedStep(loaded.period.extra) : RecordingStep());
                    }
                } catch (const AppError& error) {
                    // The database cannot take it now; neither would it take the later ones.
                    problems.append(AppError(error.number(), error.description() + KeptText(path)));
                    return problems;
                }
            }
            m_checkpoint.Remove(path);
        } catch (const AppError& error) {
            problems.append(error);
        }
    }
    return problems;
}

} // namespace linetally
