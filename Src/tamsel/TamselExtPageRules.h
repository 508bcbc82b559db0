#pragma once
// The core-parameter page's part in closing and in host runs: the close check, the
// validator's verdict and the window stripped down for a host.

// True lets the frame close: a valid configuration is written to the host first; an
// invalid one closes only when the user discards it.
bool ConfirmClose();
// Whether the loaded configuration is valid (a validator run's verdict).
bool ConfigurationValid();
// Removes the "CLI" and "Generation" pages and the menu bar, then validates the page.
void SetHostToolMode();
