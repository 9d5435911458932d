#pragma once

#include "common/AppError.h"
#include "common/ProcessStarter.h"

#include <QList>

namespace linetally::test {

// Records the programs it is asked to start; `fail` makes it raise as a missing program does.
class FakeProcessStarter : public ProcessStarter {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    void startDetached(const QString& program, const QStringList& arguments) override {
        if (fail) {
            throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found: ") + program);
        }
        started.append({program, arguments});
    }

    bool fail = false;
    QList<Started> started;
};

} // namespace linetally::test
