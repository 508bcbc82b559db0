#pragma once
// Random programs of the assembly language, for the property test of the generated store:
// every statement of the language's statement table with each of its operand forms (the
// data-source, condition and flag words from the language's keyword lists, in any case),
// expressions of every primary and operator (divisors and shift amounts that name labels and
// symbols defined further down among them), labels and symbols of every legal shape and
// case, conditional blocks (nested, with #ELSE, with inactive lines that are no statements),
// DATA, character operands of every byte value a host can store, comments of any such bytes and
// #INCLUDE "ACMTABLE". Most programs assemble without a line message; the same seed always
// gives the same program.

#include "HdlHarness.h"

#include <cstdint>
#include <string>

struct RandomProgram
{
    std::string msText;
    hdl::StoreGenerics mGenerics; // the instance to check the store in
};

RandomProgram MakeRandomProgram(uint32_t seed);
