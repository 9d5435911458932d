#pragma once

#include <QString>
#include <QStringList>

namespace linetally {

// Starts another program that the caller does not wait for. The program gets its
// arguments as they stand: no shell is involved. Raises AppError 53 when the program
// cannot be started.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual void startDetached(const QString& program, const QStringList& arguments) = 0;
};

class DetachedProcessStarter : public ProcessStarter {
public:
    void startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace linetally
