#pragma once
// Hex texts and tool runs for the memory-image tests.

#include <cstdint>
#include <string>
#include <vector>

// A hex text as the encoder writes it: one line per word, `bytes` bytes most significant
// first, two upper-case digits each, separated by blanks.
std::string HexText(const std::vector<uint64_t>& words, int bytes);

// The words 0, 1, 2, ... mixed so that every byte of a word differs: word i of `bytes` bytes.
std::vector<uint64_t> MixedWords(size_t count, int bytes);

// Runs a shell command in the folder with a time limit; its standard output and error go to
// `output`. True when it exited 0.
bool RunInFolder(const std::string& folder, const std::string& command, std::string& output);
