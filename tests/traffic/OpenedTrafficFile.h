#pragma once

#include "UsageDatabaseFixture.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "traffic/TrafficSchema.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace linetally::test {

// The usage file's schema with the traffic's step, as the program has it.
inline const UsageSchema& WithTraffic() {
    static const UsageSchema schema = [] {
        UsageSchema withTraffic;
        TrafficSchema::Register(withTraffic);
        return withTraffic;
    }();
    return schema;
}

// A usage file, changed by `before`, then opened as the program opens it: through a data
// control whose openings bring it up to date with the traffic's parts.
struct OpenedTrafficFile {
    TempUsageDatabase file;
    DataControl control;

    explicit OpenedTrafficFile(const QStringList& before = {}) {
        if (!RunStatements(file.path(), before))
            qWarning("could not prepare the file");
        control.setUsageSchema(WithTraffic());
        control.setDatabaseName(file.path());
        control.Refresh();
    }
    Database& db() { return control.Database(); }
    QStringList rows(const QString& sql) const { return QueryRows(file.path(), sql); }
};

} // namespace linetally::test
