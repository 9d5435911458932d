#pragma once

#include <QString>

namespace linetally {

// The stored form of the settings password: an Argon2id hash string with its own salt
// and parameters, recognised by its "$argon2id$" prefix. A stored value without that
// prefix is a password kept in clear by an older version and is compared as it is.

// The stored form of password, with a fresh random salt on every call.
QString HashPassword(const QString& password);

// Whether typed matches stored: by the hash when stored is in the stored form, otherwise
// by exact comparison (letter case included). A stored form is never taken for a password.
bool CheckPassword(const QString& typed, const QString& stored);

// Whether value is in the stored form.
bool IsStoredPasswordForm(const QString& value);

} // namespace linetally
