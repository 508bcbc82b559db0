#pragma once
// Long programs for the benchmarks and the generator comparisons: groups of a symbol, a label
// and one line of every statement form (each data source, conditions, expressions, numbers in
// every base, a character, a label on a statement line, a conditional block, a comment), jumps
// forward in even groups and backward in odd ones, the ACM table once at the start. Every line
// assembles without a message.

#include <string>

// A program of exactly this many lines (at least 6).
std::string GenerateProgram(int lines);
// A program of exactly this many instruction words (at least 100).
std::string GenerateProgramOfWords(int words);
