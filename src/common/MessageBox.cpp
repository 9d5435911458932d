/*
 * Builds the texts of message boxes and turns exceptions into error boxes, so that a procedure run
 * through RunGuarded ends with a message instead of unwinding into its caller.
 */
#include "MessageBox.h"

#include "AppError.h"
#include "AppInfo.h"

#include <new>

namespace linetally {

QString ErrorBoxText(const AppError& error) {
    return QStringLiteral("Error number: ") + QString::number(error.number()) + QStringLiteral("\r\n") +
           QStringLiteral("Description: ") + error.description();
}

void ShowErrorBox(MessageBox& box, const AppError& error) { box.show(ErrorBoxText(error), AppTitle()); }

void ShowMessage(MessageBox& box, const QString& text) { box.show(text, AppTitle()); }

// bad_alloc is caught before std::exception, its base, to get number 7. What is thrown outside
// these three types passes through to the caller.
bool RunGuarded(MessageBox& box, const std::function<void()>& procedure) {
    try {
        procedure();
        return true;
    } catch (const AppError& error) {
        ShowErrorBox(box, error);
    } catch (const std::bad_alloc&) {
        ShowErrorBox(box, AppError(7, QStringLiteral("Out of memory")));
    } catch (const std::exception& error) {
        ShowErrorBox(box, AppError(ErrorNumber::InvalidProcedureCall, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

} // namespace linetally
