#include "PasswordCheck.h"

#include "settings/PasswordHash.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace linetally {

bool PasswordCheck::Matches(const QString& typed, const QString& stored) {
    CheckStoredFormCost(stored);
    bool matches = false;
    std::exception_ptr failure;
    QEventLoop waiting;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            matches = CheckPassword(typed, stored, m_derivation);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    // The loop also ends when the program is asked to end; the check is still waited for.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return matches;
}

} // namespace linetally
