#pragma once

#include <QIcon>

namespace linetally {

// The program's icon: the windows' icon and the picture in the notification area.
QIcon ProgramIcon();

} // namespace linetally
