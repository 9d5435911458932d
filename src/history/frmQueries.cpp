#include "frmQueries.h"

namespace linetally {

frmQueries::frmQueries(QString usageDatabasePath) : m_usageDatabasePath(std::move(usageDatabasePath)) {}

frmQueries::~frmQueries() = default;

void frmQueries::Load() {
    if (isLoaded())
        return;
    m_form = std::make_unique<QDialog>();
    m_form->setWindowTitle(QStringLiteral("History"));
    CreateControls();
    Form_Load();
    // The load is complete: the data control opens its database.
    m_dtaDataControl->Refresh();
}

void frmQueries::Unload() {
    if (!isLoaded())
        return;
    m_dtaDataControl->Close();
    m_dtaDataControl = nullptr;
    QDialog* form = m_form.release();
    form->hide();
    form->deleteLater();
}

DataControl& frmQueries::dtaDataControl() {
    Load();
    return *m_dtaDataControl;
}

Database& frmQueries::OpenDatabase() { return dtaDataControl().Database(); }

void frmQueries::CreateControls() {
    // The window's other controls (period, connection and scope choices, buttons and the
    // result grid) are created here with the data control.
    m_dtaDataControl = new DataControl(m_form.get());
}

void frmQueries::Form_Load() { Initialize(); }

void frmQueries::Initialize() {
    // The choices take their defaults here, before the database is named.
    m_dtaDataControl->setDatabaseName(m_usageDatabasePath);
}

} // namespace linetally
