#pragma once

#include <QString>

namespace linetally {

class KeyDerivation;

// Checks a typed password against the stored one (CheckPassword) with its key derivation on a
// thread of its own, so that the program goes on meanwhile: windows draw, timers fire, the
// monitor polls. Input meant for the windows waits until the check is done, so that keys
// typed meanwhile act afterwards, in order, as they would have without it.
class PasswordCheck {
public:
    explicit PasswordCheck(KeyDerivation& derivation) : m_derivation(derivation) {}

    // Whether typed matches stored. A stored form the program cannot check is refused, with
    // the AppError of CheckStoredFormCost, before any thread starts.
    bool Matches(const QString& typed, const QString& stored);

private:
    KeyDerivation& m_derivation;
};

} // namespace linetally
