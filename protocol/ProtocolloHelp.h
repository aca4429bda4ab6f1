#pragma once

#include <QString>

// The protocol register's help, shown by the register window and by its year chooser:
// paragraphs joined by CR LF CR LF.
QString ProtocolloHelpText();
