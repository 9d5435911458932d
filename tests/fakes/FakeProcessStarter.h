#pragma once

#include "common/AppError.h"
#include "common/ProcessStarter.h"

#include <QList>

namespace linetally::test {

// Records the programs it is asked to start; `fail` makes it raise as a missing program does.
// A test ends a started program with a failure through its `onFailure`.
class FakeProcessStarter : public ProcessStarter {
public:
    struct Started {
        QString program;
        QStringList arguments;
        FailureReport onFailure;
    };

    void start(const QString& program, const QStringList& arguments, FailureReport onFailure) override {
        if (fail) {
            throw AppError(ErrorNumber::FileNotFound, QStringLiteral("File not found: ") + program);
        }
        started.append({program, arguments, std::move(onFailure)});
    }

    bool fail = false;
    QList<Started> started;
};

} // namespace linetally::test
