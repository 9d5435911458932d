#pragma once

#include "PlanInput.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace linetally {
class MessageBox;
}

namespace linetally::plan {

// The plan window, "Plan": monthly from the billing cycle's start day ("Monthly, from day N")
// or a pack of days that does not renew ("A pack of N days from dd/mm/yyyy"), the limits in
// minutes and in megabytes, the connections that count, the warning percentage and the hang-up at the limit.
// It opens with the plan in force (hostile stored values shown as their defaults), checks the
// fields as they are typed (OK is enabled only for a plan that can be saved, and a line says
// what is wrong), and OK writes group [Plan] of the settings file.
class frmPlan : public QDialog {
    Q_OBJECT
public:
    // connections: the phonebook's entries, offered after "All connections".
    frmPlan(QString settingsFile, MessageBox& messages, const QStringList& connections, QWidget* parent = nullptr);

    // The fields as they stand.
    PlanInput Input() const;
    // OK: writes the plan and closes the window with Accepted; a plan that cannot be
    // written shows the error box and the window stays.
    void cmdOK_Click();
    void cmdCancel_Click();

    QRadioButton* optMonthly = nullptr;
    QLineEdit* txtCycleStartDay = nullptr;
    QRadioButton* optPack = nullptr;
    QLineEdit* txtPackDays = nullptr;
    QLabel* lblPackFrom = nullptr;
    QLineEdit* txtPackStart = nullptr;
    QLabel* lblLimitMinutes = nullptr;
    QLineEdit* txtLimitMinutes = nullptr;
    QLabel* lblLimitMegabytes = nullptr;
    QLineEdit* txtLimitMegabytes = nullptr;
    QLabel* lblScope = nullptr;
    QComboBox* cboScope = nullptr;
    QLabel* lblWarnPercent = nullptr;
    QLineEdit* txtWarnPercent = nullptr;
    QCheckBox* chkHangUpAtLimit = nullptr;
    QLabel* lblNoLimit = nullptr;
    QLabel* lblProblem = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls(const QStringList& connections);
    void Show(const PlanSettings& plan);
    void Validate();

    QString m_settingsFile;
    MessageBox& m_messages;
};

} // namespace linetally::plan
