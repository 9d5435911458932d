#pragma once

#include "UsageDatabaseFixture.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "traffic/TrafficTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace linetally::test {

// A usage file, changed by `before`, then opened as the program opens it: through a data
// control whose opening runs the traffic's preparation.
struct OpenedTrafficFile {
    TempUsageDatabase file;
    DataControl control;

    explicit OpenedTrafficFile(const QStringList& before = {}) {
        if (!RunStatements(file.path(), before))
            qWarning("could not prepare the file");
        control.setOpenedStep(&TrafficTable::Prepare);
        control.setDatabaseName(file.path());
        control.Refresh();
    }
    Database& db() { return control.Database(); }
    QStringList rows(const QString& sql) const { return QueryRows(file.path(), sql); }
};

} // namespace linetally::test
