#pragma once
// One program's instruction store in the real HDL tools. The program is assembled with an
// encoder recording its words; when no line has a message, the VHDL and the Verilog module
// are built as generation builds them and must pass ghdl (analysis, elaboration, run; and
// analysis under --std=93 and --std=08), iverilog and verilator without a warning, and their ROM must hold the encoder's word at every address the
// program fills (a DATA word is its value in the low bits of the instruction; an included
// ACM table's words live in the memory images, not in the store).

#include "HdlHarness.h"

#include <string>

struct StoreCheck
{
    bool mbAccepted = false; // the assembler gave no line message
    bool mbOk = false;       // accepted, and both modules passed every tool and check
    std::string msLog;       // what failed: the first message, the tools' output, the words
    std::string msVhdl;      // the modules checked
    std::string msVerilog;
};

// The instance's ICWIDTH is widened where the program needs more address bits.
StoreCheck CheckProgramStore(const std::string& program, const hdl::StoreGenerics& generics);
