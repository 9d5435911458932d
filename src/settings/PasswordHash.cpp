#include "PasswordHash.h"

#include "common/AppError.h"

#include <QByteArray>
#include <sodium.h>

namespace linetally {

namespace {

void InitialiseSodium() {
    static const int result = sodium_init();
    if (result < 0)
        throw AppError(ErrorNumber::InvalidProcedureCall, QStringLiteral("The password functions are not available"));
}

// The UTF-8 bytes of a password, wiped when they go out of scope.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& text) : m_bytes(text.toUtf8()) {}
    ~PasswordBytes() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    size_t size() const { return static_cast<size_t>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

bool IsStoredPasswordForm(const QString& value) {
    return value.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

QString HashPassword(const QString& password) {
    InitialiseSodium();
    const PasswordBytes bytes(password);
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(stored, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw AppError(7, QStringLiteral("Out of memory"));
    }
    return QString::fromLatin1(stored);
}

bool CheckPassword(const QString& typed, const QString& stored) {
    InitialiseSodium();
    const PasswordBytes typedBytes(typed);
    if (IsStoredPasswordForm(stored)) {
        const QByteArray storedForm = stored.toLatin1();
        return crypto_pwhash_str_verify(storedForm.constData(), typedBytes.data(), typedBytes.size()) == 0;
    }
    const PasswordBytes storedBytes(stored);
    return typedBytes.size() == storedBytes.size() &&
           sodium_memcmp(typedBytes.data(), storedBytes.data(), typedBytes.size()) == 0;
}

} // namespace linetally
