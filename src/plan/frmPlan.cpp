/*
 * Shows a modal dialog for editing a usage plan kept in a settings file, and saves it when the
 * user confirms. The constructor builds the controls first and then fills them from the stored
 * plan, since filling needs the controls to exist. Edits to the text fields, plan kind or
 * connection gather the whole form into one PlanInput and check it, which sets the problem text
 * and decides whether OK can be pressed. OK converts the same input to settings and writes them,
 * and the dialog closes as accepted only after the write succeeds.
 */
#include "frmPlan.h"

#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/widgets/Caption.h"
#include "common/widgets/WindowLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace linetally::plan {

frmPlan::frmPlan(QString settingsFile, MessageBox& messages, const QStringList& connections, QWidget* parent)
    : QDialog(parent), m_settingsFile(std::move(settingsFile)), m_messages(messages) {
    setObjectName(QStringLiteral("frmPlan"));
    setWindowTitle(tr("Plan"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    CreateControls(connections);
    // Reads through the member because the parameter has already been moved from.
    Show(ReadPlanSettings(m_settingsFile));
}

// Order matters here: signals can reach Validate while controls are still being made, and it
// relies on cmdOK being created after every other control it touches.
void frmPlan::CreateControls(const QStringList& connections) {
    WindowLayout layout(this, 5070, 3780);
    const auto label = [this, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QLabel(this);
        control->setObjectName(QLatin1String(name));
        // Plain text keeps a "<" in a caption or problem message from being read as markup.
        control->setTextFormat(Qt::PlainText);
        SetCaption(control, caption);
        layout.place(control, place);
        return control;
    };
    const auto field = [this, &layout](const char* name, QLabel* caption, int maxLength, const Twips& place) {
        auto* control = new QLineEdit(this);
        control->setObjectName(QLatin1String(name));
        // The limit also cuts text set from code, so a stored value longer than this would be
        // shown shortened.
        control->setMaxLength(maxLength);
        if (caption) {
            // The caption without its colon, in any language's way of writing it ("Tag :").
            QString spoken = caption->accessibleName().trimmed();
            // "Tag :" loses its colon here and becomes "Tag ", and the trim below leaves "Tag".
            if (spoken.endsWith(QLatin1Char(':')))
                spoken.chop(1);
            control->setAccessibleName(spoken.trimmed());
            // The buddy makes the caption's & shortcut move the focus to this field.
            caption->setBuddy(control);
        }
        layout.place(control, place);
        connect(control, &QLineEdit::textChanged, this, &frmPlan::Validate);
        return control;
    };

    // Monthly from a day, or a pack of days from a day.
    const auto kind = [this, &layout](const char* name, const QString& caption, const Twips& place) {
        // Radio buttons with the same parent exclude each other, so choosing one clears the other
        // and both emit toggled.
        auto* control = new QRadioButton(this);
        control->setObjectName(QLatin1String(name));
        SetCaption(control, caption);
        layout.place(control, place);
        connect(control, &QRadioButton::toggled, this, &frmPlan::Validate);
        return control;
    };
    optMonthly = kind("optMonthly", tr("Monthly, from &day"), {90, 135, 2760, 195});
    txtCycleStartDay = field("txtCycleStartDay", nullptr, 2, {2910, 90, 600, 285});
    txtCycleStartDay->setAccessibleName(tr("Monthly, from day"));
    optPack = kind("optPack", tr("A &pack of"), {90, 495, 1200, 195});
    txtPackDays = field("txtPackDays", nullptr, 3, {1350, 450, 600, 285});
    txtPackDays->setAccessibleName(tr("Days of the pack"));
    lblPackFrom = label("lblPackFrom", tr("days &from"), {2010, 495, 855, 195});
    txtPackStart = field("txtPackStart", lblPackFrom, 10, {2910, 450, 1500, 285});
    // Replaces the name taken from the caption, as "days from" alone would not tell a screen
    // reader user what to enter.
    txtPackStart->setAccessibleName(tr("First day of the pack"));
    txtPackStart->setPlaceholderText(tr("dd/mm/yyyy"));
    // This already emits toggled, and Validate returns at once because cmdOK is not made yet.
    optMonthly->setChecked(true);

    lblLimitMinutes = label("lblLimitMinutes", tr("Limit in &minutes:"), {90, 855, 2760, 195});
    txtLimitMinutes = field("txtLimitMinutes", lblLimitMinutes, 10, {2910, 810, 1500, 285});
    lblLimitMegabytes = label("lblLimitMegabytes", tr("Limit in mega&bytes:"), {90, 1215, 2760, 195});
    txtLimitMegabytes = field("txtLimitMegabytes", lblLimitMegabytes, 13, {2910, 1170, 1500, 285});
    lblNoLimit = label("lblNoLimit", tr("A limit of 0 is no limit."), {90, 1530, 4860, 195});

    lblScope = label("lblScope", tr("C&onnections:"), {90, 1890, 2760, 195});
    cboScope = new QComboBox(this);
    cboScope->setObjectName(QStringLiteral("cboScope"));
    cboScope->setAccessibleName(tr("Connections"));
    //: The first item of the plan's connections: the plan counts every connection.
    cboScope->addItem(tr("All connections"), QString()); // no name: all connections
    for (const QString& name : connections) {
        if (IsConnectionName(name)) // a name a plan can hold
            cboScope->addItem(name, name);
    }
    lblScope->setBuddy(cboScope);
    layout.place(cboScope, {2910, 1845, 2070, 315});
    // Connected after the list is filled, so adding the first item, which becomes current, does
    // not call Validate.
    connect(cboScope, &QComboBox::currentIndexChanged, this, &frmPlan::Validate);

    lblWarnPercent = label("lblWarnPercent", tr("&Warn at percent:"), {90, 2295, 2760, 195});
    // Two characters allow at most 99, so 100 cannot be typed.
    txtWarnPercent = field("txtWarnPercent", lblWarnPercent, 2, {2910, 2250, 600, 285});

    chkHangUpAtLimit = new QCheckBox(this);
    chkHangUpAtLimit->setObjectName(QStringLiteral("chkHangUpAtLimit"));
    SetCaption(chkHangUpAtLimit, tr("&Hang up at the limit"));
    layout.place(chkHangUpAtLimit, {90, 2655, 4860, 195});

    lblProblem = label("lblProblem", QString(), {90, 2970, 4860, 195});
    lblProblem->setWordWrap(true);
    lblProblem->setAccessibleName(tr("Problem"));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    SetCaption(cmdOK, tr("OK"));
    cmdOK->setDefault(true);
    layout.place(cmdOK, {2520, 3285, 1170, 375});
    connect(cmdOK, &QPushButton::clicked, this, &frmPlan::cmdOK_Click);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetCaption(cmdCancel, tr("Cancel"));
    layout.place(cmdCancel, {3780, 3285, 1170, 375});
    connect(cmdCancel, &QPushButton::clicked, this, &frmPlan::cmdCancel_Click);

    layout.fitCaptions();
}

// Setting the fields one by one can run Validate on a half-filled form; its verdict is provisional
// until the last call below.
void frmPlan::Show(const PlanSettings& plan) {
    const PlanInput input = InputOf(plan);
    (input.pack ? optPack : optMonthly)->setChecked(true);
    txtCycleStartDay->setText(input.cycleStartDay);
    txtPackDays->setText(input.packDays);
    txtPackStart->setText(input.packStart);
    txtLimitMinutes->setText(input.limitMinutes);
    txtLimitMegabytes->setText(input.limitMegabytes);
    int index = cboScope->findData(input.scope);
    if (index < 0) { // a connection no longer in the phonebook stays chosen
        cboScope->addItem(input.scope, input.scope);
        // The new item is the last: with three items before, the count is now 4 and the index 3.
        index = cboScope->count() - 1;
    }
    cboScope->setCurrentIndex(index);
    txtWarnPercent->setText(input.warnPercent);
    chkHangUpAtLimit->setChecked(input.hangUpAtLimit);
    // Needed even after the setters, which emit nothing when a value is unchanged, so a form left
    // at its initial values would otherwise never be checked.
    Validate();
}

// The values are matched to PlanInput's members by position. Most are strings, so a swapped pair
// would still compile and put text in the wrong field. The fields of the kind not chosen are
// passed along too.
PlanInput frmPlan::Input() const {
    return {txtCycleStartDay->text(),  txtLimitMinutes->text(),
            txtLimitMegabytes->text(), cboScope->currentData().toString(),
            txtWarnPercent->text(),    chkHangUpAtLimit->isChecked(),
            optPack->isChecked(),      txtPackDays->text(),
            txtPackStart->text()};
}

void frmPlan::Validate() {
    if (cmdOK == nullptr)
        return; // still being made
    // The fields of the kind chosen.
    const bool pack = optPack->isChecked();
    // Disabling keeps the text, so switching the kind back and forth loses nothing typed.
    txtCycleStartDay->setEnabled(!pack);
    txtPackDays->setEnabled(pack);
    lblPackFrom->setEnabled(pack);
    txtPackStart->setEnabled(pack);
    const QString problem = PlanInputProblem(Input());
    lblProblem->setText(problem);
    // Gives screen readers the message itself, since the label's accessible name stays "Problem".
    lblProblem->setAccessibleDescription(problem);
    cmdOK->setEnabled(problem.isEmpty());
}

void frmPlan::cmdOK_Click() {
    const std::optional<PlanSettings> plan = PlanFromInput(Input());
    // Input that yields no plan leaves the dialog open and the file unwritten.
    if (!plan)
        return;
    try {
        WritePlanSettings(m_settingsFile, *plan);
    } catch (const AppError& error) {
        // After a failed write the dialog stays open with the entries intact, so the user can try
        // again or cancel.
        ShowErrorBox(m_messages, error);
        return;
    }
    accept();
}

// Closes without writing, so the stored plan stays as it was.
void frmPlan::cmdCancel_Click() { reject(); }

} // namespace linetally::plan
