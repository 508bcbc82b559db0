#pragma once
// A toolkit assertion must never open a modal box: runs may be unattended.

// Writes every assertion (file, line, condition, message) to stderr and carries on.
void InstallStderrAssertHandler();
