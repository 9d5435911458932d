#pragma once

#include "settings/PasswordHash.h"

#include <QByteArrayList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <optional>

namespace linetally::test {

// The real key derivation, recording every stored form it is asked to check and the thread it
// runs on. With `hold` set, each check waits until release() before it derives, so that a test
// can look at the program while a check runs; with `answer` set, it answers that without
// deriving.
class RecordingKeyDerivation : public KeyDerivation {
public:
    bool Verify(const QByteArray& storedForm, const QByteArray& password) override {
        {
            const QMutexLocker locker(&m_mutex);
            m_asked.append(storedForm);
            m_threads.append(QThread::currentThread());
        }
        m_started.release();
        if (hold) {
            // Let go after ten seconds whatever happens, so that a failing test ends.
            m_released.tryAcquire(1, 10000);
        }
        return answer ? *answer : Argon2idDerivation().Verify(storedForm, password);
    }

    QByteArrayList asked() const {
        const QMutexLocker locker(&m_mutex);
        return m_asked;
    }
    QList<QThread*> threads() const {
        const QMutexLocker locker(&m_mutex);
        return m_threads;
    }
    // A check has begun since the last call (it may be held).
    bool tryStarted() { return m_started.tryAcquire(); }
    void release() { m_released.release(); }

    bool hold = false;
    std::optional<bool> answer;

private:
    mutable QMutex m_mutex;
    QByteArrayList m_asked;
    QList<QThread*> m_threads;
    QSemaphore m_started;
    QSemaphore m_released;
};

} // namespace linetally::test
