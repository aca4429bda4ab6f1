#pragma once

#include <QString>

// Who makes the program and how to reach them: shown in the about and logo windows and
// opened from the launcher.
inline QString MakerWebAddress() { return QStringLiteral("https://www.causaria.example"); }
inline QString MakerContactAddress() { return QStringLiteral("assistenza@causaria.example"); }
inline QString MakerNotice() { return QStringLiteral("Software per lo studio legale"); }
