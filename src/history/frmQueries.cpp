/*
 * Builds and runs the modal history window, where the user picks a period, a connection and a
 * scope and sees the result in a grid below. attach has to come before Load, which creates the
 * form and its controls, sets the first choices and opens the database. The click handlers copy
 * each choice into a field; cmdAction_Click gathers the fields and texts through Choices and runs
 * the query on the data control, whose recordsetChanged signal hands the rows to the grid. Hiding
 * keeps the form and its state for the next time, while Unload drops both. Places are given in
 * twips and turned into pixels by the window's layout.
 */
#include "frmQueries.h"

#include "ExtraColumns.h"
#include "HistoryIcon.h"
#include "HistoryQuery.h"
#include "ResultGrid.h"
#include "common/AccessKeys.h"
#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/widgets/WindowLayout.h"
#include "dialup/ConnectionList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <utility>

namespace linetally {

namespace {

// Sizes are in twips. The window is 6300 high with the result and 6300 - 3500 = 2800 without it,
// which ends below the buttons (2295 + 420 = 2715) and above the grid (2835).
constexpr int DesignedWidth = 7275;
constexpr int TallHeight = 6300;
// The tall window less this shows nothing from the grid down.
constexpr int ResultHeight = 3500;

// The window: a close request (close box, system menu) and Esc go to the history window's
// own rules instead of closing it.
class QueriesForm : public QDialog {
public:
    explicit QueriesForm(QWidget* owner) : QDialog(owner) {}

    // closeEvent and reject call queryUnload and escape without testing them, so both must be set
    // before the form can be closed; Load does so right after creating it.
    std::function<void(bool& Cancel, int UnloadMode)> queryUnload;
    std::function<void()> escape;
    // Runs once, when the window is first about to appear, before anything of it is drawn.
    std::function<void()> beforeFirstShow;

    void setVisible(bool visible) override {
        // The callback is taken out of the member before it runs, so it cannot run twice, not even
        // when it leads back to setVisible. It runs ahead of the base call so that the window
        // already has its final size when it appears.
        if (visible && beforeFirstShow)
            std::exchange(beforeFirstShow, {})();
        QDialog::setVisible(visible);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        bool Cancel = false;
        // Mode 0 makes Form_QueryUnload hide the window and set Cancel, so the event is refused
        // and the form stays loaded.
        queryUnload(Cancel, 0);
        event->setAccepted(!Cancel);
    }
    // QDialog sends Esc here. The base is not called: cmdClose_Click unloads the form, and the
    // hiding done there ends the modal loop.
    void reject() override { escape(); }
};

// A text box that reports the focus entering it once the mouse press or key that moved the
// focus has been handled, so that a selection made then stays.
class DateBox : public QLineEdit {
public:
    // The limit also cuts the first text, so a text longer than maxLength would show only its
    // beginning.
    DateBox(const QString& text, int maxLength, QWidget* parent) : QLineEdit(text, parent) { setMaxLength(maxLength); }
    std::function<void()> gotFocus;

protected:
    // The call is queued on the box itself, so it is dropped if the box is destroyed first.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (gotFocus)
            QMetaObject::invokeMethod(this, gotFocus, Qt::QueuedConnection);
    }
};

} // namespace

// The holder is borrowed here and has to outlive this object; the other constructor makes and owns
// one.
frmQueries::frmQueries(UsageDatabaseHolder& usageFile) : m_usageFile(&usageFile) {}

// m_usageFile is read from m_ownUsageFile, so m_ownUsageFile must be declared first in the class.
frmQueries::frmQueries(QString usageDatabasePath)
    : m_ownUsageFile(std::make_unique<UsageDatabaseHolder>(std::move(usageDatabasePath))),
      m_usageFile(m_ownUsageFile.get()) {}

// The form goes first, with its child controls and the data control, while an owned usage file
// holder still exists. After Unload m_form is null and nothing is deleted here.
frmQueries::~frmQueries() { delete m_form.data(); }

// Keeps addresses only, so what is passed must live as long as the window is used. mainConnections
// may be null, in which case no connection names are copied; owner may be null as for any dialog.
void frmQueries::attach(MessageBox& messages, const Clock& clock, const SettingsRecord& settings,
                        const QComboBox* mainConnections, QWidget* owner) {
    m_messages = &messages;
    m_clock = &clock;
    m_settings = &settings;
    m_mainConnections = mainConnections;
    m_owner = owner;
}

void frmQueries::Load() {
    // ShowModal and dtaDataControl both call Load on each use, so a second call must change
    // nothing.
    if (isLoaded())
        return;
    auto* form = new QueriesForm(m_owner);
    form->queryUnload = [this](bool& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    form->escape = [this] { cmdClose_Click(); };
    form->beforeFirstShow = [this] {
        // Drawn and measured only for a window that appears: the one loaded for its database
        // at every start of the program never reads the picture nor measures a caption.
        m_form->setWindowIcon(HistoryIcon());
        FitCaptions();
    };
    // CreateControls takes the form from m_form, and Form_Load runs the click handlers, which
    // reach into the controls; the three steps depend on this order.
    m_form = form;
    CreateControls();
    Form_Load();
    // The load is complete: the data control opens its database, unless the program opened it
    // already.
    if (!m_dtaDataControl->isOpen())
        m_dtaDataControl->Refresh();
}

void frmQueries::Unload() {
    if (!isLoaded())
        return;
    bool Cancel = false;
    // Form_QueryUnload refuses modes 0 and 3. Mode 1 leaves Cancel false, so the unload goes on.
    Form_QueryUnload(Cancel, 1);
    if (Cancel)
        return;
    // Closed while the pointers still stand: the handler joined to recordsetChanged uses both
    // dbgmyGrid and m_dtaDataControl.
    m_dtaDataControl->Close();
    m_dtaDataControl = nullptr;
    // The form owns the controls; clearing the pointers deletes nothing, it only keeps them from
    // dangling once the form is gone.
    fraOptions = nullptr;
    optOptions = {};
    txtDayMonthYear = {};
    lblSlash = {};
    txtMonthYear = {};
    txtYear = nullptr;
    fraConnections = nullptr;
    optConnections = {};
    cboConnections = nullptr;
    fraScope = nullptr;
    optScope = {};
    chkCost = nullptr;
    fraScopeSummary = nullptr;
    optScopeSummary = {};
    cmdAction = nullptr;
    chkExtraColumns = nullptr;
    cmdClose = nullptr;
    lblGridCaption = nullptr;
    dbgmyGrid = nullptr;
    cmdHide = nullptr;
    m_layout.reset();
    // Hiding the form ends a running exec() in ShowModal. The deletion waits for the event loop
    // because Unload can be called from a click on the form's own button or from its Esc key,
    // whose handling is still on the stack.
    QDialog* form = m_form.data();
    m_form = nullptr;
    form->hide();
    form->deleteLater();
}

void frmQueries::ShowModal() {
    Load();
    if (m_form->isVisible()) {
        // Already open (its modal loop is running further down the stack).
        m_form->raise();
        m_form->activateWindow();
        return;
    }
    // Returns once the form is hidden. It may have been unloaded by then, so m_form must not be
    // used after this line without a test.
    m_form->exec();
}

// Loads the window without showing it. The reference is good until Unload, since the data control
// belongs to the form.
DataControl& frmQueries::dtaDataControl() {
    Load();
    return *m_dtaDataControl;
}

// Qt's Tab order follows the order in which the controls are created, so moving a block here also
// moves its controls in the Tab order.
void frmQueries::CreateControls() {
    QDialog* form = m_form;
    form->setObjectName(QStringLiteral("frmQueries"));
    form->setWindowTitle(QCoreApplication::translate("frmQueries", "History"));
    form->setAccessibleName(QCoreApplication::translate("frmQueries", "History"));
    // A fixed single border with a close box only.
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
    form->setSizeGripEnabled(false);
    // A new form starts at its tall design size; Initialize then takes the result part off through
    // ShowResult.
    m_heightTwips = TallHeight;
    m_extraWidth = 0;
    m_layout = std::make_unique<WindowLayout>(form, DesignedWidth, TallHeight);
    WindowLayout& layout = *m_layout;
    form->move(layout.scale().Pixels(4140), layout.scale().Pixels(1170));

    const auto frame = [&layout](QWidget* parent, const char* name, const QString& caption, const Twips& place) {
        auto* control = new QGroupBox(caption, parent);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        return control;
    };
    const auto option = [&layout](QWidget* parent, const QString& name, const QString& caption, const Twips& place,
                                  auto handler) {
        auto* control = new QRadioButton(caption, parent);
        control->setObjectName(name);
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        // clicked is not emitted by setChecked, so checking a button in code runs no handler;
        // Initialize calls the handlers itself for that reason.
        QObject::connect(control, &QRadioButton::clicked, control, handler);
        return control;
    };
    const auto textBox = [&layout](QWidget* parent, const QString& name, const QString& text, int maxLength,
                                   const QString& accessibleName, const Twips& place, std::function<void()> gotFocus) {
        auto* control = new DateBox(text, maxLength, parent);
        control->setObjectName(name);
        control->setAccessibleName(accessibleName);
        layout.place(control, place);
        control->gotFocus = std::move(gotFocus);
        return control;
    };
    const auto slash = [&layout](QWidget* parent, int index, const Twips& place) {
        auto* control = new QLabel(QStringLiteral("/"), parent);
        control->setObjectName(QStringLiteral("lblSlash(%1)").arg(index));
        layout.place(control, place);
        return control;
    };
    const auto button = [form, &layout](const char* name, const QString& caption, const Twips& place, auto handler) {
        auto* control = new QPushButton(caption, form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        QObject::connect(control, &QPushButton::clicked, control, handler);
        return control;
    };
    // Gives names such as "optOptions(4)" for the name "optOptions" and the index 4.
    const auto indexed = [](const char* name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); };

    // The period.
    fraOptions =
        frame(form, "fraOptions", QCoreApplication::translate("frmQueries", "&Options"), Twips{90, 45, 3705, 2670});
    // A caption's position is the index that goes to the query as intOptionSelected, and periods
    // outside 0 to 6 are refused there. Reordering the list would change what a choice means, and
    // the tests for 4, 5 and 6 below and in optOptions_Click depend on it too.
    const std::array<QString, 7> periods = {QCoreApplication::translate("frmQueries", "Today"),
                                            QCoreApplication::translate("frmQueries", "This week"),
                                            QCoreApplication::translate("frmQueries", "This month"),
                                            QCoreApplication::translate("frmQueries", "This Year"),
                                            QCoreApplication::translate("frmQueries", "On day/month/year :"),
                                            QCoreApplication::translate("frmQueries", "On month/year :"),
                                            QCoreApplication::translate("frmQueries", "On year :")};
    const std::array<Twips, 7> periodPlaces = {
        Twips{90, 315, 825, 195},   Twips{90, 630, 1140, 195},  Twips{90, 945, 1140, 195}, Twips{90, 1260, 1140, 195},
        Twips{90, 1575, 2085, 195}, Twips{90, 1890, 1635, 195}, Twips{90, 2205, 1140, 195}};
    for (int i = 0; i < 7; ++i) {
        optOptions[i] = option(fraOptions, indexed("optOptions", i), periods[i], periodPlaces[i],
                               [this, i] { optOptions_Click(i); });
        // The boxes are created right after their own button, so Tab goes from "On day/month/year"
        // to its day, month and year before the next period.
        if (i == 4) {
            // The boxes' first texts, which the user types over: the date is always typed day,
            // month, year, in digits.
            //: What goes in the day box: day, two digits. The boxes stay in the order day, month, year.
            const std::array<QString, 3> texts = {QCoreApplication::translate("frmQueries", "dd"),
                                                  //: What goes in a month box: month, two digits.
                                                  QCoreApplication::translate("frmQueries", "mm"),
                                                  //: What goes in a year box: year, four digits.
                                                  QCoreApplication::translate("frmQueries", "yyyy")};
            const std::array<QString, 3> names = {QCoreApplication::translate("frmQueries", "On day: day"),
                                                  QCoreApplication::translate("frmQueries", "On day: month"),
                                                  QCoreApplication::translate("frmQueries", "On day: year")};
            const std::array<int, 3> lengths = {2, 2, 4};
            const std::array<Twips, 3> places = {Twips{1935, 1485, 375, 285}, Twips{2475, 1485, 420, 285},
                                                 Twips{3060, 1485, 555, 285}};
            for (int j = 0; j < 3; ++j) {
                txtDayMonthYear[j] = textBox(fraOptions, indexed("txtDayMonthYear", j), texts[j], lengths[j], names[j],
                                             places[j], [this, j] { txtDayMonthYear_GotFocus(j); });
            }
            lblSlash[0] = slash(fraOptions, 0, Twips{2340, 1530, 105, 195});
            lblSlash[1] = slash(fraOptions, 1, Twips{2925, 1530, 105, 195});
        } else if (i == 5) {
            txtMonthYear[0] =
                textBox(fraOptions, indexed("txtMonthYear", 0), QCoreApplication::translate("frmQueries", "mm"), 2,
                        QCoreApplication::translate("frmQueries", "On month: month"), Twips{1620, 1845, 420, 285},
                        [this] { txtMonthYear_GotFocus(0); });
            lblSlash[2] = slash(fraOptions, 2, Twips{2115, 1890, 105, 195});
            txtMonthYear[1] =
                textBox(fraOptions, indexed("txtMonthYear", 1), QCoreApplication::translate("frmQueries", "yyyy"), 4,
                        QCoreApplication::translate("frmQueries", "On month: year"), Twips{2295, 1845, 555, 285},
                        [this] { txtMonthYear_GotFocus(1); });
        } else if (i == 6) {
            txtYear = textBox(fraOptions, "txtYear", QCoreApplication::translate("frmQueries", "yyyy"), 4,
                              QCoreApplication::translate("frmQueries", "On year: year"), Twips{1080, 2160, 510, 285},
                              [this] { txtYear_GotFocus(); });
        }
    }

    // The connection.
    fraConnections = frame(form, "fraConnections", QCoreApplication::translate("frmQueries", "Co&nnections"),
                           Twips{3915, 45, 3255, 960});
    optConnections[0] = option(fraConnections, indexed("optConnections", 0),
                               QCoreApplication::translate("frmQueries", "All connections"), Twips{90, 270, 1500, 195},
                               [this] { optConnections_Click(0); });
    optConnections[1] = option(fraConnections, indexed("optConnections", 1),
                               QCoreApplication::translate("frmQueries", "This connection"), Twips{90, 540, 1590, 195},
                               [this] { optConnections_Click(1); });
    cboConnections = new QComboBox(fraConnections);
    cboConnections->setObjectName(QStringLiteral("cboConnections"));
    cboConnections->setAccessibleName(QCoreApplication::translate("frmQueries", "Connection"));
    // No inline completion: it would take Enter for itself whenever the box's whole text is
    // selected, as it is when Tab enters the box, instead of Enter running "&Result". The box is
    // made editable by giving it an edit that already has an (empty) completer: made editable
    // the usual way, it would build a completer over its list, only to have it dropped here, and
    // its drop-down list at once, both at every start. The size is fixed as it would be then.
    auto* connectionEdit = new QLineEdit(cboConnections);
    connectionEdit->setCompleter(new QCompleter(connectionEdit));
    cboConnections->setLineEdit(connectionEdit);
    cboConnections->adjustSize();
    cboConnections->setInsertPolicy(QComboBox::NoInsert);
    cboConnections->setCompleter(nullptr);
    layout.place(cboConnections, {1710, 495, 1410, 315});
    // Stands in the box until LoadConnections puts the first name there; without a main window's
    // list it stays.
    cboConnections->setEditText(QStringLiteral("cboConnections"));
    // A name too long for the box shows its start, not its end, when it is chosen.
    QObject::connect(cboConnections, &QComboBox::currentIndexChanged, cboConnections,
                     [this] { cboConnections->lineEdit()->home(false); });

    // The scope.
    fraScope =
        frame(form, "fraScope", QCoreApplication::translate("frmQueries", "Sco&pe"), Twips{3915, 1035, 3255, 1185});
    optScope[0] = option(fraScope, indexed("optScope", 0), QCoreApplication::translate("frmQueries", "Details"),
                         Twips{90, 270, 870, 195}, [this] { optScope_Click(0); });
    optScope[1] = option(fraScope, indexed("optScope", 1), QCoreApplication::translate("frmQueries", "Summary"),
                         Twips{90, 495, 1050, 195}, [this] { optScope_Click(1); });
    // Radio buttons with the same parent exclude each other. This frame gives the three summary
    // buttons a group of their own; placed directly in fraScope, choosing "By date" would clear
    // "Summary".
    fraScopeSummary = new QFrame(fraScope);
    fraScopeSummary->setObjectName(QStringLiteral("fraScopeSummary"));
    fraScopeSummary->setFrameShape(QFrame::NoFrame);
    layout.place(fraScopeSummary, {1620, 450, 1545, 690});
    const std::array<QString, 3> summaries = {QCoreApplication::translate("frmQueries", "By date"),
                                              QCoreApplication::translate("frmQueries", "By connection"),
                                              //: Summary choice: one row with the total of the period.
                                              QCoreApplication::translate("frmQueries", "Total")};
    const std::array<Twips, 3> summaryPlaces = {Twips{45, 0, 1005, 195}, Twips{45, 225, 1590, 195},
                                                Twips{45, 450, 1005, 195}};
    for (int i = 0; i < 3; ++i) {
        optScopeSummary[i] = option(fraScopeSummary, indexed("optScopeSummary", i), summaries[i], summaryPlaces[i],
                                    [this, i] { optScopeSummary_Click(i); });
    }
    chkCost = new QCheckBox(QCoreApplication::translate("frmQueries", "Calculate cost"), fraScope);
    chkCost->setObjectName(QStringLiteral("chkCost"));
    chkCost->setAccessibleName(QCoreApplication::translate("frmQueries", "Calculate cost"));
    layout.place(chkCost, {225, 765, 1320, 195});
    QObject::connect(chkCost, &QCheckBox::clicked, chkCost, [this] { chkCost_Click(); });

    // The design state: the first button of each group selected, the check box clear.
    optOptions[0]->setChecked(true);
    optConnections[0]->setChecked(true);
    optScope[0]->setChecked(true);
    optScopeSummary[0]->setChecked(true);

    cmdAction = button("cmdAction", QCoreApplication::translate("frmQueries", "&Result"), Twips{3915, 2295, 960, 420},
                       [this] { cmdAction_Click(); });
    // Enter in one of the text boxes runs the query.
    cmdAction->setDefault(true);
    if (m_extraColumns) {
        // In the free space between the two buttons, below the scope frame; after "&Result"
        // in the Tab order.
        const QString caption = m_extraColumns->CheckBoxCaption();
        chkExtraColumns = new QCheckBox(caption, form);
        chkExtraColumns->setObjectName(QStringLiteral("chkExtraColumns"));
        chkExtraColumns->setAccessibleName(WithoutAccessKeys(caption));
        // "Result" ends at 3915 + 960 = 4875 and "Close" begins at 6217, so the box, from 4950 to
        // 5910, fits between them. Its top of 2407 centres its height of 195 on theirs of 420.
        layout.place(chkExtraColumns, {4950, 2407, 960, 195});
        QObject::connect(chkExtraColumns, &QCheckBox::clicked, chkExtraColumns, [this] { chkExtraColumns_Click(); });
    }
    cmdClose = button("cmdClose", QCoreApplication::translate("frmQueries", "&Close"), Twips{6217, 2295, 960, 420},
                      [this] { cmdClose_Click(); });

    // The result grid under its caption bar.
    lblGridCaption = new QLabel(QCoreApplication::translate("frmQueries", "Results"), form);
    lblGridCaption->setObjectName(QStringLiteral("lblGridCaption"));
    lblGridCaption->setAlignment(Qt::AlignCenter);
    lblGridCaption->setFrameShape(QFrame::Panel);
    lblGridCaption->setFrameShadow(QFrame::Raised);
    lblGridCaption->setAutoFillBackground(true);
    dbgmyGrid = new ResultGrid(*m_messages, form);
    dbgmyGrid->setObjectName(QStringLiteral("dbgmyGrid"));
    dbgmyGrid->setAccessibleName(QCoreApplication::translate("frmQueries", "Results"));
    layout.place(dbgmyGrid, {97, 2835, 7080, 2895});
    // Takes the caption's strip off the top of the place just given to the grid, so it has to
    // follow that call.
    PlaceGridCaption();
    if (m_extraColumns) {
        dbgmyGrid->setColumnDisplays(m_extraColumns->GridTexts());
        dbgmyGrid->setRightAligned(m_extraColumns->RightAlignedColumns());
        // Each result's columns fitted, the window fits them.
        QObject::connect(dbgmyGrid, &ResultGrid::columnsFitted, dbgmyGrid, [this] { FitWindow(); });
        dbgmyGrid->setColumnCaptions(m_extraColumns->ColumnCaptions());
    }

    cmdHide = button("cmdHide", QCoreApplication::translate("frmQueries", "&Hide"), Twips{6217, 5805, 960, 420},
                     [this] { cmdHide_Click(); });

    // Its database file is the one of the window's holder of the usage file.
    m_dtaDataControl = new DataControl(*m_usageFile, form);
    m_dtaDataControl->setObjectName(QStringLiteral("dtaDataControl"));
    // The comparison goes through the const rows(), which does not join the grid to its rows; the
    // other rows() does. An unchanged source therefore neither joins them at start nor resets the
    // grid and its selection.
    QObject::connect(m_dtaDataControl, &DataControl::recordsetChanged, dbgmyGrid, [this] {
        if (std::as_const(*dbgmyGrid).rows().source() != m_dtaDataControl->rowSource())
            dbgmyGrid->rows().setSource(m_dtaDataControl->rowSource());
    });
}

// The grid's caption bar takes the top of the grid's place, widened with the window.
void frmQueries::PlaceGridCaption() {
    // Works from the designed place, not from where the controls are now, so repeated calls do not
    // add up. A caption of 18 pixels moves the grid's top down by 18 and leaves its bottom edge
    // where it was.
    const QRect place = m_layout->placeOf(dbgmyGrid).adjusted(0, 0, m_extraWidth, 0);
    const int captionHeight = lblGridCaption->sizeHint().height() + 2;
    lblGridCaption->setGeometry(place.left(), place.top(), place.width(), captionHeight);
    dbgmyGrid->setGeometry(place.adjusted(0, captionHeight, 0, 0));
}

void frmQueries::FitCaptions() {
    m_layout->fitCaptions(); // as designed, at the designed width
    // FitWindow places the grid and the Hide button again only when the extra width differs from
    // m_extraWidth, so the field must agree with the designed width just restored.
    m_extraWidth = 0;
    PlaceGridCaption();
    FitWindow();
}

// The window's width for a grid that needs no sideways scrolling: what surrounds the grid keeps
// its size. With a window of 485, a grid place of 472 and columns needing 600, it gives 485 + 600
// - 472 = 613.
int frmQueries::ResultWidth() const {
    const int designed = m_layout->windowSize(DesignedWidth, m_heightTwips).width();
    return designed + dbgmyGrid->WidthForColumns() - m_layout->placeOf(dbgmyGrid).width();
}

// Sets the window's size from m_heightTwips and, for a shown result with extra columns, widens it
// to suit the columns. It starts from the designed size each time, so the window also becomes
// narrower again. It changes no column width, so being called on columnsFitted does not start
// another fitting.
void frmQueries::FitWindow() {
    const QSize designed = m_layout->windowSize(DesignedWidth, m_heightTwips);
    m_layout->resizeWindow(DesignedWidth, m_heightTwips);
    int extraWidth = 0;
    // A null screen means no widening: extraWidth stays 0 when there are no extra columns, their
    // box is clear or the result is hidden.
    const QScreen* screen = m_extraColumns && boolExtraColumnsSelected && boolResultShown ? m_form->screen() : nullptr;
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QRect frame = m_form->frameGeometry();
        const int frameWidth = frame.width() - m_form->width();
        // With 800 pixels available and borders of 16 the limit is 784. The designed width wins on
        // a narrower screen, which also keeps clamp's upper bound from falling below its lower
        // one.
        const int widest = std::max(designed.width(), available.width() - frameWidth);
        const int width =
            std::clamp(m_extraColumns->WindowWidth(designed.width(), ResultWidth()), designed.width(), widest);
        extraWidth = width - designed.width();
        if (extraWidth > 0) {
            m_form->setFixedSize(width, designed.height());
            // Past the screen's right edge, it moves left to stay on it.
            const int beyond = frame.left() + width + frameWidth - 1 - available.right();
            // frame was read before the widening, so its left edge is the old one. With left 700,
            // width 784, borders 16 and a right edge of 1365, beyond is 700 + 784 + 16 - 1 - 1365
            // = 134 and the window moves to 566, but not past the screen's left edge.
            if (m_form->isVisible() && beyond > 0)
                m_form->move(std::max(available.left(), frame.left() - beyond), frame.top());
        }
    }
    if (extraWidth != m_extraWidth) {
        m_extraWidth = extraWidth;
        PlaceGridCaption();
        // Moved from its designed place by the whole extra width, the button stays under the
        // grid's right end.
        cmdHide->move(m_layout->placeOf(cmdHide).topLeft() + QPoint(extraWidth, 0));
    }
}

void frmQueries::Form_Load() { Initialize(); }

// Brings the fields and the enabled states into line with the buttons that CreateControls checked.
// Each handler is called by hand because checking a control in code does not emit clicked.
void frmQueries::Initialize() {
    RunGuarded(*m_messages, [this] {
        LoadConnections();
        optOptions_Click(0);
        optConnections_Click(0);
        optScope_Click(0);
        optScopeSummary_Click(0);
        chkCost->setChecked(false);
        chkCost_Click();
        boolExtraColumnsSelected = false;
        // The form was laid out tall, so the result counts as shown first; otherwise
        // ShowResult(false) would return early and the window would stay at 6300 instead of going
        // to 2800.
        boolResultShown = true;
        ShowResult(false);
    });
}

// Copies the main window's names as they are at this moment; later changes there appear after the
// next Unload and Load. Names are appended without clearing, which suits a combo box that was just
// created.
void frmQueries::LoadConnections() {
    RunGuarded(*m_messages, [this] {
        const QComboBox* main = m_mainConnections;
        if (!main)
            return; // no main window to copy from
        // An empty phonebook has nothing to copy, as one that could not be listed.
        const ConnectionList list = ConnectionList::CopyOf(*main->model(), ConnectionList::WhenEmpty::NoEntries);
        // A list without names shows one entry saying so, which keeps the box from being empty.
        if (list.noEntries())
            cboConnections->addItem(ConnectionList::NoEntries());
        else
            cboConnections->addItems(list.names());
        cboConnections->setEditText(cboConnections->itemText(0));
        cboConnections->lineEdit()->home(false);
    });
}

void frmQueries::optOptions_Click(int Index) {
    RunGuarded(*m_messages, [this, Index] {
        intOptionSelected = static_cast<qint16>(Index);
        // Only the boxes of the chosen period can be typed in: three for 4, two for 5, one for 6
        // and none for 0 to 3. The others keep their texts for when their period is chosen again.
        for (QLineEdit* box : txtDayMonthYear)
            box->setEnabled(Index == 4);
        for (QLineEdit* box : txtMonthYear)
            box->setEnabled(Index == 5);
        txtYear->setEnabled(Index == 6);
    });
}

void frmQueries::optConnections_Click(int Index) {
    RunGuarded(*m_messages, [this, Index] {
        intConnectionSelected = static_cast<qint16>(Index);
        // The name in the box is kept while "All connections" is chosen.
        cboConnections->setEnabled(Index == 1);
    });
}

void frmQueries::optScope_Click(int Index) {
    RunGuarded(*m_messages, [this, Index] {
        intScopeSelected = static_cast<qint16>(Index);
        const bool summary = Index == 1;
        // The cost is copied when Summary is clicked, so a later change in the settings counts
        // from the next click on it. Under Summary with no cost entered neither branch applies,
        // and the box stays as it was; Initialize starts it disabled by way of Details.
        if (summary && m_settings->boolCostEntered) {
            chkCost->setEnabled(true);
            intCost = m_settings->intCost;
        } else if (!summary) {
            chkCost->setEnabled(false);
        }
        for (QRadioButton* button : optScopeSummary)
            button->setEnabled(summary);
        // A summary shows the cost column when the box shows its check mark; details never.
        boolCostSelected = summary && chkCost->isChecked();
    });
}

void frmQueries::optScopeSummary_Click(int Index) {
    // 0 is by date, 1 by connection and 2 the total, as the buttons were created.
    RunGuarded(*m_messages, [this, Index] { intSummarySelected = static_cast<qint16>(Index); });
}

void frmQueries::chkCost_Click() {
    RunGuarded(*m_messages, [this] { TogglechkCost(); });
}

void frmQueries::TogglechkCost() {
    // The scope needs no test here: under Details the box is disabled and cannot be clicked, and
    // Initialize calls this with the box cleared.
    RunGuarded(*m_messages, [this] { boolCostSelected = chkCost->isChecked(); });
}

void frmQueries::chkExtraColumns_Click() {
    RunGuarded(*m_messages, [this] {
        // The window's width follows at once, but the rows stay as they are: the columns are taken
        // into the query at the next "Result".
        boolExtraColumnsSelected = chkExtraColumns->isChecked();
        FitWindow();
    });
}

void frmQueries::cmdAction_Click() {
    RunGuarded(*m_messages, [this] {
        // A refused or failed query leaves the window's height alone. When the result is already
        // in view ShowResult(true) does nothing, and the width is then fitted by the grid's
        // columnsFitted signal, joined when there are extra columns.
        if (PrepareQuery())
            ShowResult(true);
    });
}

void frmQueries::cmdHide_Click() {
    // Only the height changes; the rows stay in the grid and the data control.
    RunGuarded(*m_messages, [this] { ShowResult(false); });
}

void frmQueries::cmdClose_Click() {
    // Unlike the close box, this drops the form, so the next ShowModal starts from the first
    // choices again.
    RunGuarded(*m_messages, [this] { Unload(); });
}

void frmQueries::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    RunGuarded(*m_messages, [this, &Cancel, UnloadMode] {
        // Other modes leave Cancel as the caller set it. Hiding the form also ends the modal loop
        // in ShowModal.
        if (UnloadMode == 0 || UnloadMode == 3) {
            // The close box only hides: choices, texts, height and rows stay for next time.
            m_form->hide();
            Cancel = true;
        }
    });
}

void frmQueries::ShowResult(bool boolShow) {
    RunGuarded(*m_messages, [this, boolShow] {
        // The height changes only when the state does: 2800 + 3500 = 6300 on showing and back on
        // hiding. A repeated call returns before FitWindow, so the height cannot drift.
        if (boolShow && !boolResultShown) {
            m_heightTwips += ResultHeight;
            boolResultShown = true;
        } else if (!boolShow && boolResultShown) {
            m_heightTwips -= ResultHeight;
            boolResultShown = false;
        } else {
            return;
        }
        FitWindow();
    });
}

void frmQueries::txtDayMonthYear_GotFocus(int Index) {
    RunGuarded(*m_messages, [this, Index] { SelectTextBox(txtDayMonthYear.at(Index)); });
}

void frmQueries::txtMonthYear_GotFocus(int Index) {
    RunGuarded(*m_messages, [this, Index] { SelectTextBox(txtMonthYear.at(Index)); });
}

void frmQueries::txtYear_GotFocus() {
    RunGuarded(*m_messages, [this] { SelectTextBox(txtYear); });
}

void frmQueries::SelectTextBox(QLineEdit* txtMyText) {
    RunGuarded(*m_messages, [txtMyText] {
        if (!txtMyText)
            throw AppError(91,
                           QCoreApplication::translate("frmQueries", "Object variable or With block variable not set"));
        // With the whole text selected, the first digit typed replaces a text such as "dd".
        txtMyText->setSelection(0, static_cast<int>(txtMyText->text().size()));
    });
}

// Takes a copy of the choices for the query. Texts of disabled boxes go along as they stand, and
// the indexes tell which of them count. The connection is the text in the box, so a typed name
// that is not in the list is passed on too.
HistoryChoices frmQueries::Choices() const {
    HistoryChoices choices;
    choices.intOptionSelected = intOptionSelected;
    choices.intScopeSelected = intScopeSelected;
    choices.intConnectionSelected = intConnectionSelected;
    choices.intSummarySelected = intSummarySelected;
    choices.boolCostSelected = boolCostSelected;
    choices.intCost = intCost;
    choices.cboConnectionsText = cboConnections->currentText();
    for (std::size_t i = 0; i < txtDayMonthYear.size(); ++i)
        choices.txtDayMonthYear[i] = txtDayMonthYear[i]->text();
    for (std::size_t i = 0; i < txtMonthYear.size(); ++i)
        choices.txtMonthYear[i] = txtMonthYear[i]->text();
    choices.txtYear = txtYear->text();
    return choices;
}

bool frmQueries::PrepareQuery() {
    // Reports nothing itself: a failure leaves the grid and the height as they were.
    try {
        // Null tells the query to leave the extra columns out. The day is asked of the clock at
        // each query, so "Today" stays right in a window that has been loaded since yesterday.
        ExtraColumns* extraColumns = boolExtraColumnsSelected ? m_extraColumns : nullptr;
        return RunHistoryQuery(Choices(), *m_dtaDataControl, *m_messages, m_clock->today(), extraColumns);
    } catch (const std::exception&) {
        // The same answer as for a query that was not run, so cmdAction_Click needs a single test.
        return false;
    }
}

} // namespace linetally
