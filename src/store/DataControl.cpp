#include "DataControl.h"

namespace linetally {

DataControl::DataControl(QObject* parent)
    : QObject(parent), m_ownHolder(std::make_unique<UsageDatabaseHolder>()), m_holder(m_ownHolder.get()) {}

DataControl::DataControl(UsageDatabaseHolder& holder, QObject* parent) : QObject(parent), m_holder(&holder) {}

DataControl::~DataControl() = default;

void DataControl::Refresh() {
    Close();
    m_holder->Reopen();
}

void DataControl::Close() {
    m_holder->Close();
    m_rowSource.reset();
    setRecordset(linetally::Recordset());
}

void DataControl::setRecordset(linetally::Recordset recordset) {
    m_recordset = std::move(recordset);
    emit recordsetChanged();
}

void DataControl::setRowSource(std::shared_ptr<RowSource> rows) {
    m_rowSource = std::move(rows);
    emit recordsetChanged();
}

} // namespace linetally
