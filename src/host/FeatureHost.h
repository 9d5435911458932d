#pragma once

#include "monitor/TrayNote.h"
#include "store/UsageDatabase.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QKeySequence;
class QShortcut;
class QWidget;

namespace linetally {

class DatabaseHolder;
class ExtraColumns;
class PeriodObserver;

// What the program lets a feature beside its own parts (traffic/, plan/) see and do: the seams
// of the monitor, the history window and the store, a view of the online period, the main
// window's own hang-up, the connection names, places of the feature's own in the tray menu
// and among the main window's keys, and a note of its own on the tray icon. The program
// implements it (app/ProgramHost); a feature is handed it when it is plugged in, before the
// program starts, and knows the program by nothing else: no window, control or caption of it.
class FeatureHost : public QObject {
    Q_OBJECT
public:
    // The online period as the monitor counts it; none while a period that has ended is being
    // recorded.
    struct OnlinePeriod {
        bool online = false;
        QString connection; // the connection list's entry of the period, while online
        qint32 minutes = 0; // the whole minutes counted so far, while online
    };
    // The program's own items of the tray menu, which a feature's item is placed after.
    enum class TrayItem { Connect, Monitor, History, Settings, Hide, Exit };

    ~FeatureHost() override;

    // Follows each online period beside the monitor's own counting, keeps what it measures in
    // the period's checkpoint and has it recorded with the period (PeriodObserver.h).
    virtual void setPeriodObserver(PeriodObserver& observer) = 0;
    // Columns the history window adds to its results, with their check box (ExtraColumns.h).
    virtual void setExtraColumns(ExtraColumns& columns) = 0;
    // What Clear History empties with the periods, in the same transaction.
    virtual void setAlsoClearedWithHistory(ClearingStep step) = 0;
    // The program's one holder of the open usage file.
    virtual DatabaseHolder& usageDatabase() = 0;

    virtual OnlinePeriod onlinePeriod() const = 0;
    // The phonebook's entries as the main window lists them, in its order; none when the
    // phonebook has none or could not be listed.
    virtual QStringList connectionNames() const = 0;
    // Hangs up the current period's line through the main window's own hang-up, with its
    // checks and its message, as a click on the Connect button does, once the poll that runs
    // now (the one that counted the minute, say) is over. Nothing while no period is current.
    virtual void hangUp() = 0;

    // A new item of the tray menu, right after `after` and the items features placed after
    // it before; it is triggered when the user chooses it.
    virtual QAction* addTrayItem(TrayItem after, const QString& caption) = 0;
    // What the feature adds to the tray icon: a line under the tooltip's own text and a gauge
    // around the badge (TrayNote), asked for at each refresh of the tooltip (each counted minute,
    // a period's start and end, monitoring started or stopped). `note` must not raise.
    virtual void setTrayNote(std::function<TrayNote()> note) = 0;
    // Asks for the note anew now, for a change between those refreshes.
    virtual void refreshTrayNote() = 0;
    // A key combination of the main window, activated while the main window has the focus.
    virtual QShortcut* addShortcut(const QKeySequence& keys) = 0;
    // The window that a feature's windows belong to: they get no taskbar button of their own.
    virtual QWidget* windowOwner() const = 0;

signals:
    // A poll counted another whole minute of the current online period; the main window's
    // labels already show it.
    void minuteCounted();
};

} // namespace linetally
