#pragma once

// Times the service register's lists on a year of that many services: the fee summary
// (its build, the query up to the summary on screen, the print preparation), the search,
// the unpaid list and the export (grid fill, file write), each beside the raw read of the
// year's file; false when the year cannot be written.
bool TimeServices(int services);
