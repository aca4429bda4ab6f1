#pragma once

#include <QString>

// The help of the service register's export window and of the fee summary, also
// chapters of the printed manual.
QString ExpServiziHelpText();
QString RiepCostiHelpText();
