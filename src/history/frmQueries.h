#pragma once

#include "HistoryChoices.h"
#include "common/Clock.h"
#include "common/widgets/QtMessageBox.h"
#include "settings/SettingsRecord.h"
#include "store/DataControl.h"
#include "store/UsageDatabaseHolder.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace linetally {

class ExtraColumns;
class MessageBox;
class ResultGrid;
class WindowLayout;

// The history window. The object lives from its first showing to the program's end; its
// window is created by Load and destroyed by Unload. Its data control `dtaDataControl` reaches
// the open usage database through the program's holder, which the window's load opens when
// it is not open, and its unload closes.
class frmQueries {
public:
    // On the program's holder of the usage file.
    explicit frmQueries(UsageDatabaseHolder& usageFile);
    // On a holder of its own, for the file at that path.
    explicit frmQueries(QString usageDatabasePath);
    ~frmQueries();
    frmQueries(const frmQueries&) = delete;
    frmQueries& operator=(const frmQueries&) = delete;

    // What the window works with: the message box, the clock (for today's date), the
    // settings record (the cost per minute), the main window's connection list, copied at
    // every load, and the window it belongs to (owner: it gets no taskbar button of its
    // own). Until attached, the window reports errors with a real message box, knows no cost,
    // has no main window's list to copy and belongs to no window.
    void attach(MessageBox& messages, const Clock& clock, const SettingsRecord& settings,
                const QComboBox* mainConnections, QWidget* owner = nullptr);

    // Columns a feature adds to the results: at every load the window places their check
    // box in the free space between "&Result" and "&Close", and while it is ticked "&Result"
    // shows them after the result's own. Set before the first load.
    void setExtraColumns(ExtraColumns& columns) { m_extraColumns = &columns; }
    // Creates the window without showing it and runs its load; the data control opens the
    // database file as the load completes, unless it is open. Does nothing when the window is
    // loaded.
    void Load();
    // Closes the database at once and destroys the window (deferred to the event loop, so
    // that the window may unload itself from one of its own handlers).
    void Unload();
    bool isLoaded() const { return m_form != nullptr; }
    // Shows the window modally, loading it first when needed; returns when it is hidden or
    // unloaded.
    void ShowModal();

    // The window; null when not loaded.
    QDialog* form() const { return m_form; }
    // The data control, loading the window hidden first when needed.
    DataControl& dtaDataControl();
    // The holder of the usage file the window shows.
    UsageDatabaseHolder& usageFile() { return *m_usageFile; }

    // The window's state.
    qint16 intOptionSelected = 0;
    qint16 intScopeSelected = 0;
    qint16 intConnectionSelected = 0;
    qint16 intSummarySelected = 0;
    bool boolCostSelected = false;
    bool boolResultShown = false;
    qint16 intCost = 0;
    bool boolExtraColumnsSelected = false; // the extra columns' check box is ticked

    // Controls; null while the window is not loaded.
    QGroupBox* fraOptions = nullptr;
    std::array<QRadioButton*, 7> optOptions{};
    std::array<QLineEdit*, 3> txtDayMonthYear{};
    std::array<QLabel*, 3> lblSlash{};
    std::array<QLineEdit*, 2> txtMonthYear{};
    QLineEdit* txtYear = nullptr;
    QGroupBox* fraConnections = nullptr;
    std::array<QRadioButton*, 2> optConnections{};
    QComboBox* cboConnections = nullptr;
    QGroupBox* fraScope = nullptr;
    std::array<QRadioButton*, 2> optScope{};
    QCheckBox* chkCost = nullptr;
    QFrame* fraScopeSummary = nullptr;
    std::array<QRadioButton*, 3> optScopeSummary{};
    QPushButton* cmdAction = nullptr;
    QCheckBox* chkExtraColumns = nullptr; // only with extra columns
    QPushButton* cmdClose = nullptr;
    QLabel* lblGridCaption = nullptr; // the grid's caption bar, "Results"
    ResultGrid* dbgmyGrid = nullptr;
    QPushButton* cmdHide = nullptr;

    // Handlers and procedures.
    void LoadConnections();
    void optOptions_Click(int Index);
    void optConnections_Click(int Index);
    void optScope_Click(int Index);
    void optScopeSummary_Click(int Index);
    void chkCost_Click();
    void TogglechkCost();
    void chkExtraColumns_Click();
    void cmdAction_Click();
    void cmdHide_Click();
    void cmdClose_Click();
    // UnloadMode 0: the close box or system menu; 1: the program; 3: the session's task
    // manager.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void ShowResult(bool boolShow);
    void txtDayMonthYear_GotFocus(int Index);
    void txtMonthYear_GotFocus(int Index);
    void txtYear_GotFocus();
    void SelectTextBox(QLineEdit* txtMyText);
    // The history query for the current choices; true when its rows are in the grid.
    bool PrepareQuery();
    // The choices as the history query reads them.
    HistoryChoices Choices() const;

    // The height of the window's client area in twips: 6300 tall, 2800 short.
    int HeightTwips() const { return m_heightTwips; }

private:
    void Form_Load();
    void Initialize();
    void CreateControls();
    void FitCaptions();
    // The window's inner width, in pixels, at which the grid shows every column of its result,
    // as the columns were last fitted to their headers and the rows read, without scrolling
    // sideways.
    int ResultWidth() const;
    // The window's size: as designed, or wider while the extra columns are ticked and the
    // result is shown (ExtraColumns::WindowWidth), up to the width of its screen, which it is
    // kept on. The grid widens with it and "&Hide" follows the grid's right edge; the rest
    // stays where it is.
    void FitWindow();
    void PlaceGridCaption();

    std::unique_ptr<UsageDatabaseHolder> m_ownUsageFile;
    UsageDatabaseHolder* m_usageFile;
    QPointer<QDialog> m_form;
    std::unique_ptr<WindowLayout> m_layout;  // while the window is loaded
    DataControl* m_dtaDataControl = nullptr; // a control of m_form
    int m_heightTwips = 0;
    int m_extraWidth = 0; // what FitWindow added to the designed width, in pixels

    QtMessageBox m_fallbackMessages;
    SystemClock m_systemClock;
    SettingsRecord m_noSettings;
    MessageBox* m_messages = &m_fallbackMessages;
    const Clock* m_clock = &m_systemClock;
    const SettingsRecord* m_settings = &m_noSettings;
    QPointer<const QComboBox> m_mainConnections;
    QPointer<QWidget> m_owner;
    ExtraColumns* m_extraColumns = nullptr;
};

} // namespace linetally
