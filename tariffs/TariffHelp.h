#pragma once

#include <QString>

// The help of the tariff window and of its export window, also chapters of the printed
// manual.
QString TariffarioHelpText();
QString ExpTariffarioHelpText();
