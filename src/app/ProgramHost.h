#pragma once

#include "host/FeatureHost.h"

namespace linetally {

class DatabaseHolder;
class ProgramWindows;
class frmMain;

// The program as its features see it (FeatureHost): the main window's monitor, connection
// list, hang-up, tray menu and keys, the history window's extra columns and Clear History
// through the program's windows, and the holder of the open usage file.
class ProgramHost : public FeatureHost {
    Q_OBJECT
public:
    ProgramHost(frmMain& main, ProgramWindows& windows, DatabaseHolder& usageDatabase);

    void setPeriodObserver(PeriodObserver& observer) override;
    void setExtraColumns(ExtraColumns& columns) override;
    void setAlsoClearedWithHistory(ClearingStep step) override;
    DatabaseHolder& usageDatabase() override { return m_usageDatabase; }

    OnlinePeriod onlinePeriod() const override;
    QStringList connectionNames() const override;
    void hangUp() override;

    QAction* addTrayItem(TrayItem after, const QString& caption) override;
    void setTrayNote(std::function<TrayNote()> note) override;
    void refreshTrayNote() override;
    QShortcut* addShortcut(const QKeySequence& keys) override;
    QWidget* windowOwner() const override;

private:
    frmMain& m_main;
    ProgramWindows& m_windows;
    DatabaseHolder& m_usageDatabase;
};

} // namespace linetally
