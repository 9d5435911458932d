/*
 * Finds and loads the library that draws the charts, and stands between the windows and its two
 * functions. The constructor tries the candidate files in order and keeps the first that loads and
 * has both functions, or else the reasons why none did. MakeChart and Fill then pass their calls
 * on, or do without the library, by that one outcome, which does not change afterwards.
 */
#include "UsageChartModule.h"

#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>

namespace linetally::plan {

namespace {

constexpr const char* ModuleFile = "linetally-charts.so";

QStringList Candidates() {
    const QString named = qEnvironmentVariable("LINETALLY_CHARTS_MODULE");
    // A file named by the variable is the only candidate: when it fails, the usual places are not
    // tried.
    if (!named.isEmpty())
        return {named};
    const QString inFolder = QStringLiteral(LINETALLY_MODULE_DIR "/") + QLatin1String(ModuleFile);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QLatin1String(ModuleFile)), programFolder.filePath(QStringLiteral("../") + inFolder),
            QStringLiteral("/usr/") + inFolder};
}

} // namespace

UsageChartModule& UsageChartModule::Instance() {
    // Made at the first call and kept, so a failure also lasts for the run: a module installed
    // later is not noticed until a restart.
    static UsageChartModule module(Candidates());
    return module;
}

UsageChartModule::UsageChartModule(const QStringList& candidates) {
    QStringList failures;
    for (const QString& candidate : candidates) {
        // The system's loader opens the module by its name, and would wait on a FIFO.
        const RegularFile file(candidate);
        if (file.status() == RegularFile::Status::Missing) {
            failures.append(
                QCoreApplication::translate("UsageChartModule", "%1: no such file").arg(QDir::cleanPath(candidate)));
            continue;
        }
        if (file.status() == RegularFile::Status::NotRegular) {
            failures.append(RegularFile::NotRegularText(QDir::cleanPath(candidate)));
            continue;
        }
        // Once loaded, the module stays loaded for the rest of the program (QLibrary does not
        // unload it when it goes): its charts may live as long.
        QLibrary library(candidate);
        if (!library.load()) {
            failures.append(library.errorString());
            continue;
        }
        // resolve gives null for a name the library lacks, so a module with other version numbers
        // in its function names fails the isLoaded test below.
        m_make = reinterpret_cast<MakeUsageChartFunction>(library.resolve(kMakeUsageChart));
        m_fill = reinterpret_cast<FillUsageChartFunction>(library.resolve(kFillUsageChart));
        if (isLoaded())
            return;
        failures.append(QCoreApplication::translate("UsageChartModule", "%1: not a chart module").arg(candidate));
        // One of the two may have been found; it must not be kept, as it would point into a
        // library that is about to be unloaded.
        m_make = nullptr;
        m_fill = nullptr;
        library.unload();
    }
    // Reached only when no candidate served; reasons gathered before a later success are dropped.
    m_failure = failures.join(QStringLiteral("; "));
}

QWidget* UsageChartModule::MakeChart(QWidget* parent, const QString& objectName, const UsageChartTexts& texts) {
    if (isLoaded())
        return m_make(parent, objectName, texts);
    auto* label = new QLabel(
        QCoreApplication::translate("UsageChartModule", "%1: no chart (%2)").arg(texts.title, m_failure), parent);
    label->setObjectName(objectName);
    label->setAccessibleName(texts.title);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

void UsageChartModule::Fill(QWidget* chart, const UsageChartFigures& figures) {
    // Without the module the widget is MakeChart's label, which keeps its text.
    if (isLoaded())
        m_fill(chart, figures);
}

} // namespace linetally::plan
