#pragma once

#include "UsageChart.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace linetally::plan {

// The module that draws the usage window's charts (UsageChart.h), loaded at its first use
// and kept for the rest of the program. It is looked for beside the running executable (a
// portable copy of the program), in the program's private library folder
// (lib/<multiarch>/linetally/) beside the executable's folder (the build folder's bin/ and
// tests/, an installed bin/), then under /usr, where the package installs it;
// LINETALLY_CHARTS_MODULE names another file.
class UsageChartModule {
public:
    static UsageChartModule& Instance();
    // Tries these files in turn (for tests; the program's windows use Instance).
    explicit UsageChartModule(const QStringList& candidates);

    // A chart made by the module; without the module, a label in its place that says why
    // there is no chart. Named `objectName` and, for the accessibility bus, texts.title.
    QWidget* MakeChart(QWidget* parent, const QString& objectName, const UsageChartTexts& texts);
    // Shows the figures in a chart MakeChart made; nothing without the module.
    void Fill(QWidget* chart, const UsageChartFigures& figures);

    bool isLoaded() const { return m_make && m_fill; }
    // Why the module could not be loaded; empty when it is.
    const QString& failure() const { return m_failure; }

private:
    MakeUsageChartFunction m_make = nullptr;
    FillUsageChartFunction m_fill = nullptr;
    QString m_failure;
};

} // namespace linetally::plan
