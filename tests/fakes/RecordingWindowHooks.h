#pragma once

#include "common/AppError.h"
#include "monitor/WindowHooks.h"

#include <QStringList>

namespace linetally::test {

// Stands in for the history and settings windows and notes each call; `failUnload` makes
// unloading the settings window raise.
class RecordingWindowHooks : public WindowHooks {
public:
    void ShowHistory() override { calls.append(QStringLiteral("ShowHistory")); }
    void ShowSettings() override { calls.append(QStringLiteral("ShowSettings")); }
    void UnloadSettings() override {
        if (failUnload) {
            throw AppError(ErrorNumber::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
        }
        calls.append(QStringLiteral("UnloadSettings"));
    }
    void UnloadHistory() override { calls.append(QStringLiteral("UnloadHistory")); }

    bool failUnload = false;
    QStringList calls;
};

} // namespace linetally::test
