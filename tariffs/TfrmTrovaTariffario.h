#pragma once

#include "common/lists/ResultLines.h"

// The line of a tariff in the search: description, code, person in charge, phone and
// the ordinary tariff.
const ResultColumns &TariffResultColumns();
