#pragma once
// Page descriptions for the generator's tests, written to real files.

#include "support/TestSupport.h"

#include <initializer_list>
#include <string>

class Yaml;

// The lines joined, each ended by a line feed.
std::string Lines(std::initializer_list<const char*> lines);

// Writes bytes to a file in folder and loads it into reader; the result of the load.
bool LoadDescription(const TempFolder& folder, const std::string& bytes, Yaml& reader);
