#pragma once

#include "common/lists/ResultLines.h"

// The line of a discounted service: the search's line with the discounted tariff as cost.
const ResultColumns &TariffeScontateColumns();
