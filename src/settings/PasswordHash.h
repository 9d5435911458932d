#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace linetally {

// The stored form of the settings password: an Argon2id hash string with its own salt
// and parameters, recognised by its "$argon2id$" prefix. A stored value without that
// prefix is a password kept in clear by an older version and is compared as it is.

// The stored form of password, with a fresh random salt on every call.
QString HashPassword(const QString& password);

// The key derivation that checks a password against a stored form (libsodium's Argon2id);
// tests put a recorder in its place.
class KeyDerivation {
public:
    virtual ~KeyDerivation() = default;
    // Whether password matches storedForm, derived with the form's own salt and parameters.
    virtual bool Verify(const QByteArray& storedForm, const QByteArray& password) = 0;
};
// The real one.
KeyDerivation& Argon2idDerivation();

// The most a stored form may ask of the key derivation: what the program writes
// (HashPassword: 64 MiB, 2 passes, 1 lane) with room to spare. A form that asks for more was
// not written by the program; checking it could take minutes and gigabytes.
struct StoredFormLimits {
    static constexpr quint64 MemoryKiB = 256 * 1024;
    static constexpr quint64 Passes = 10;
    static constexpr quint64 Lanes = 1;
};

// Raises AppError 321 when stored is in the stored form but is not one the program can check:
// its parameters cannot be read, or ask for more than StoredFormLimits. The settings file has
// then been changed outside the program.
void CheckStoredFormCost(const QString& stored);

// Whether typed matches stored: by the hash when stored is in the stored form, otherwise
// by exact comparison (letter case included). A stored form is never taken for a password,
// and is refused by CheckStoredFormCost before any key derivation runs.
bool CheckPassword(const QString& typed, const QString& stored, KeyDerivation& derivation = Argon2idDerivation());

// Whether value is in the stored form.
bool IsStoredPasswordForm(const QString& value);

} // namespace linetally
