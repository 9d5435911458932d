#pragma once

#include <QIcon>

namespace linetally {

// The history window's own icon: the program's clock over a sheet of recorded periods.
QIcon HistoryIcon();

} // namespace linetally
