/*
 * Formats an error's what() text once, at construction, such as "13: Type mismatch".
 */
#include "AppError.h"

namespace linetally {

AppError::AppError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QString(QStringLiteral("%1: %2")).arg(number).arg(m_description).toUtf8()) {}

} // namespace linetally
