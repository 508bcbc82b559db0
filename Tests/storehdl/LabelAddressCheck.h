#pragma once
// Each label's address against the words that the binary listing shows before the label's
// line. The words are counted from the listing as the generators are fed line by line, and
// the labels are found in the source text, so that neither comes from the assembler's label
// table or its address counter.

#include <string>

// "" when every label of an accepted program has the address that the listing gives it;
// otherwise one line per label that differs. A program with a line message is not checked
// (its faulty lines reach no listing).
std::string CheckLabelAddresses(const std::string& program);
