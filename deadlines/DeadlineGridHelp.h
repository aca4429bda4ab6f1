#pragma once

#include <QString>

// The help of the deadline grids, also chapters of the printed manual: the three views
// (imminent, day, month) share one text, the whole-year export has its own.
QString VistaScadenzeHelpText();
QString ExpScadenzarioHelpText();
