#include "MessageBox.h"

#include "AppError.h"
#include "AppInfo.h"

#include <QCoreApplication>
#include <new>

namespace linetally {

QString ErrorBoxText(const AppError& error) {
    //: The first line of the error box: %1 the error's number.
    return QCoreApplication::translate("MessageBox", "Error number: %1").arg(QString::number(error.number())) +
           QStringLiteral("\r\n") +
           //: The second line of the error box: %1 the error's description.
           QCoreApplication::translate("MessageBox", "Description: %1").arg(error.description());
}

void ShowErrorBox(MessageBox& box, const AppError& error) { box.show(ErrorBoxText(error), AppTitle()); }

void ShowMessage(MessageBox& box, const QString& text) { box.show(text, AppTitle()); }

bool RunGuarded(MessageBox& box, const std::function<void()>& procedure) {
    try {
        procedure();
        return true;
    } catch (const AppError& error) {
        ShowErrorBox(box, error);
    } catch (const std::bad_alloc&) {
        ShowErrorBox(box, AppError(7, QCoreApplication::translate("MessageBox", "Out of memory")));
    } catch (const std::exception& error) {
        ShowErrorBox(box, AppError(ErrorNumber::InvalidProcedureCall, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

} // namespace linetally
