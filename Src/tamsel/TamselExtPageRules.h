#pragma once
// The core-parameter page's part in closing and in host runs: the close check, the
// validator's verdict and the window stripped down for a host.

// True lets the frame close: a valid configuration is written to the host first; an
// invalid one closes only when the user discards it.
bool ConfirmClose();
// Whether the loaded configuration is valid.
bool ConfigurationValid();
// A validator run's verdict: false for a refused work directory or unique name, told on
// stderr in one line; else whether the configuration is valid, with the line of an option
// whose want of a value makes it invalid ("-FamilyInteger -3") on stderr.
bool ValidatorVerdict();
// Removes the "CLI" and "Generation" pages and the menu bar, then validates the page.
void SetHostToolMode();
