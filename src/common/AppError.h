#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <exception>

namespace linetally {

// Run-time error numbers the program raises itself. Database errors have their own
// table in store/DatabaseErrors.h.
namespace ErrorNumber {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int PathFileAccessError = 75;
constexpr int InvalidFileFormat = 321;
constexpr int InvalidPropertyArrayIndex = 381;
} // namespace ErrorNumber

// A run-time error as the error box reports it: a number and a description.
class AppError : public std::exception {
public:
    AppError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    static AppError overflow() { return {ErrorNumber::Overflow, QCoreApplication::translate("AppError", "Overflow")}; }
    static AppError subscriptOutOfRange() {
        return {ErrorNumber::SubscriptOutOfRange, QCoreApplication::translate("AppError", "Subscript out of range")};
    }
    static AppError typeMismatch() {
        return {ErrorNumber::TypeMismatch, QCoreApplication::translate("AppError", "Type mismatch")};
    }
    static AppError invalidPropertyArrayIndex() {
        return {ErrorNumber::InvalidPropertyArrayIndex,
                QCoreApplication::translate("AppError", "Invalid property array index")};
    }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

} // namespace linetally
