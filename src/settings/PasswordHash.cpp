/*
 * Makes the stored form of the settings password with libsodium's Argon2id and checks typed
 * passwords against a stored value. CheckPassword chooses by prefix: a hash has its cost checked
 * and then goes to the KeyDerivation, anything else is compared byte by byte. Both HashPassword
 * and CheckPassword start libsodium before using it and hold passwords as PasswordBytes. A
 * mismatch is a false result, while a stored hash that is refused raises an AppError.
 */
#include "PasswordHash.h"

#include "common/AppError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <sodium.h>

namespace linetally {

namespace {

void InitialiseSodium() {
    // The static runs sodium_init once, even with several threads, and keeps its result, so after
    // a failure each later call throws again. A result of 1 means already initialised and is
    // accepted.
    static const int result = sodium_init();
    if (result < 0)
        throw AppError(ErrorNumber::InvalidProcedureCall,
                       QCoreApplication::translate("PasswordHash", "The password functions are not available"));
}

// The UTF-8 bytes of a password, wiped when they go out of scope.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& text) : m_bytes(text.toUtf8()) {}
    // The non-const data() detaches a shared QByteArray, so if a copy of m_bytes were held
    // elsewhere, the wipe would reach only the detached buffer. Hand the bytes on by reference.
    ~PasswordBytes() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;

    const QByteArray& bytes() const { return m_bytes; }
    const char* data() const { return m_bytes.constData(); }
    size_t size() const { return static_cast<size_t>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

class SodiumArgon2id : public KeyDerivation {
public:
    // The storedForm must be NUL-terminated text, as constData() gives, because libsodium reads
    // the salt and costs from it. Its 0 means a match; every other result becomes false.
    bool Verify(const QByteArray& storedForm, const QByteArray& password) override {
        return crypto_pwhash_str_verify(storedForm.constData(), password.constData(),
                                        static_cast<unsigned long long>(password.size())) == 0;
    }
};

AppError Unverifiable(const QString& why) {
    return AppError(
        ErrorNumber::InvalidFileFormat,
        QCoreApplication::translate("PasswordHash",
                                    "The stored password cannot be checked: %1. The settings file has been changed "
                                    "outside the program, so the password is taken as wrong. To set a new one, remove "
                                    "the lines RequirePassword and Password from the settings file Linetally.conf.")
            .arg(why));
}

} // namespace

KeyDerivation& Argon2idDerivation() {
    // Lives until the program ends, so the reference that CheckPassword takes by default stays
    // valid.
    static SodiumArgon2id derivation;
    return derivation;
}

// Looks at the prefix alone; a damaged hash counts as the stored form too and is left for
// CheckStoredFormCost to refuse.
bool IsStoredPasswordForm(const QString& value) {
    return value.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

QString HashPassword(const QString& password) {
    InitialiseSodium();
    const PasswordBytes bytes(password);
    char stored[crypto_pwhash_STRBYTES];
    // These costs must stay within StoredFormLimits, or CheckPassword would refuse the program's
    // own hashes. Now 64 MiB is 65536 KiB against 262144, and 2 passes stand against 10.
    if (crypto_pwhash_str_alg(stored, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw AppError(7, QCoreApplication::translate("PasswordHash", "Out of memory"));
    }
    return QString::fromLatin1(stored);
}

void CheckStoredFormCost(const QString& stored) {
    if (!IsStoredPasswordForm(stored)) {
        return;
    }
    // Exactly the shape HashPassword writes: only then are the numbers read here the ones the
    // key derivation would use.
    static const QRegularExpression shape(QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-"
                                                         "9]{1,10})\\$[A-Za-z0-9+/]{1,128}\\$[A-Za-z0-9+/]{1,"
                                                         "128}$"));
    const QRegularExpressionMatch match = shape.match(stored);
    if (!match.hasMatch()) {
        throw Unverifiable(
            QCoreApplication::translate("PasswordHash", "it is not a password hash this program writes"));
    }
    // The pattern allows at most ten digits, so no number can overflow 64 bits, though 9999999999
    // would not fit in 32.
    const quint64 memoryKiB = match.captured(1).toULongLong();
    const quint64 passes = match.captured(2).toULongLong();
    const quint64 lanes = match.captured(3).toULongLong();
    // Memory and passes may equal their limits, but lanes must match exactly, so p=0 is refused as
    // well as p=2. "m=65536,t=2,p=1" passes and "m=1048576,t=2,p=1" does not.
    if (memoryKiB > StoredFormLimits::MemoryKiB || passes > StoredFormLimits::Passes ||
        lanes != StoredFormLimits::Lanes) {
        throw Unverifiable(
            QCoreApplication::translate("PasswordHash",
                                        "its hash asks for m=%1 KiB of memory, t=%2 passes and p=%3 lanes, more than "
                                        "this program ever writes (at most m=%4, t=%5, p=%6)")
                .arg(memoryKiB)
                .arg(passes)
                .arg(lanes)
                .arg(StoredFormLimits::MemoryKiB)
                .arg(StoredFormLimits::Passes)
                .arg(StoredFormLimits::Lanes));
    }
}

bool CheckPassword(const QString& typed, const QString& stored, KeyDerivation& derivation) {
    InitialiseSodium();
    const PasswordBytes typedBytes(typed);
    if (IsStoredPasswordForm(stored)) {
        // Has to come before Verify, which would spend whatever memory and passes the form asks
        // for. It throws rather than returning false, so callers must expect an AppError.
        CheckStoredFormCost(stored);
        return derivation.Verify(stored.toLatin1(), typedBytes.bytes());
    }
    const PasswordBytes storedBytes(stored);
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // sides.
    return typedBytes.size() == storedBytes.size() &&
           sodium_memcmp(typedBytes.data(), storedBytes.data(), typedBytes.size()) == 0;
}

} // namespace linetally
