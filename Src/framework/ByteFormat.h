#pragma once
// Numbers appended to single-byte texts: for the texts that are built in bytes and cross to
// the toolkit's strings once, whole, instead of going through a formatter per field. Each
// writes what the printf conversion named beside it writes.

#include <cstdint>
#include <string>

// "%*lld": blanks in front up to width characters.
void AppendDecimal(std::string& out, long long value, int width = 0);
// "%0*llX": upper-case digits, zeros in front up to digits characters.
void AppendHex(std::string& out, uint64_t value, int digits = 0);
