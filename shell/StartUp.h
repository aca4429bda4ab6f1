#pragma once

// Creates the long-lived windows in their fixed order, the login window first, and
// wires them together. Called once, after the application object exists.
void createLongLivedWindows();
