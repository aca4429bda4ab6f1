#pragma once

#include <QString>

// The launcher's help: what the program is and how each of its applications is used,
// paragraphs joined by CR LF CR LF.
QString OverviewHelpText();
