#pragma once

// Times the program's start-up to its painted login window beside a bare window with the
// same flags, each a new process of the start-up probe; false when the probe cannot run.
bool TimeStartUp();
