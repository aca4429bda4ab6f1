#pragma once

#include "common/lists/ResultLines.h"

// The line of a service, in the search, the unpaid list and the fee summary: code,
// description, request date, client, fiscal code and the fee as stored. Apart from the
// search window, so that the fee summary's logic lists without including a window.
const ResultColumns &ServiceResultColumns();
