#pragma once

#include <QString>

// The help of the service register, shown by its window and by its year chooser.
QString ServiziHelpText();
