#pragma once
// Test-only stand-ins for the core's HDL support package: the VHDL package
// `<unique>support` (library TAMSEL_LIB) and the Verilog "support.v" that the instruction
// store includes. Both are made from one opcode table (SupportPackages.cpp) and build the
// instruction word the way the memory-image encoder does: opcode field (octal digits
// swapped) in bits 0-5, slot in 6-9, address in 10-25, data in 26-57.
//
// Every name that the templates, the built-in test programs and the line generators call is
// defined: doins / doins1..doins5, max1 / max, chartoint, the instruction constants (the
// flow-control ones and INC as ...B bases, to which the module adds IFWIDTH or the INC
// offset), the data sources, the senses and the conditions. An operand of the wrong kind or
// count makes the whole word 'X' (VHDL) or 'z' (Verilog), so a dump shows it at once.

#include <string>

namespace hdl {

// The package's text; `wordBits` is the instance's IWWIDTH (doins returns that many bits).
std::string VhdlSupportPackage(const std::string& uniqueName, int wordBits);

// The include file's text; it reads IWWIDTH from the module that includes it.
std::string VerilogSupportInclude();

} // namespace hdl
