#pragma once

#include <QString>

namespace linetally {

// The application title: caption of every message box that names none of its own,
// part of the tooltips.
inline QString AppTitle() { return QStringLiteral("Linetally 1.0"); }

} // namespace linetally
