#pragma once
// Runs the real HDL tools on module texts, for the tests of the templates, the built-in test
// programs and the generated modules. Each call works in its own temporary folder, runs
// every tool command with a time limit and leaves nothing behind.
//
//   VHDL:    ghdl -a -fsynopsys (analyse), ghdl -e / -r (elaborate, simulate)
//   Verilog: iverilog + vvp (compile, simulate), verilator --lint-only (lint)
//
// Entry points:
//   AnalyseVhdl(files, standard)                analyse in order ("93", "08"; "" = default)
//   CheckModule(lang, files, dut)               VHDL: analyse + elaborate under a wrapper;
//                                               Verilog: iverilog compile + verilator lint
//   Sweep(lang, files, dut, inputs)             drive the DUT's one input, print its outputs
//   StoreFiles / AcmFiles                       a template or generated module plus its support
//   DumpRom(lang, text, generics, addresses)    INSTRUCTION for each ADDRESS of a store module
//   DumpAcmTable(lang, text, testmode, addrs)   "ACMDATA ACMDO" for each ACMADDR
//   ExpectedStoreWord(lang, generics, low, data) the INSTRUCTION a word must show
//   FillModule(text, unique, constants, code)   the placeholder and directive filling
// Words are printed most significant bit first; Verilog x prints as '-' (the texts' don't
// care) and z as 'X' (what the test support makes of an operand it does not accept).

#include <string>
#include <vector>

namespace hdl {

enum class HdlLanguage { Vhdl, Verilog };

const char* LanguageName(HdlLanguage language);

// What the tools said: ok when every command exited 0 within its time.
struct ToolRun
{
    bool ok = true;
    std::string log; // each command and its output
};

struct HdlFile
{
    std::string name;          // file name in the run's folder
    std::string text;
    std::string library = "";  // VHDL: the library to analyse into ("" = work)
    bool includeOnly = false;  // Verilog: reached through `include only
};

struct Generic
{
    std::string name;
    long value;
};

struct Port
{
    std::string name;
    int width; // 0: a single std_logic / scalar
    bool input;
};

// The module to check or sweep, as the wrapper instantiates it.
struct Dut
{
    std::string module;
    std::vector<Generic> generics;
    std::vector<Port> ports; // Sweep drives the first input and prints the outputs in order
};

// The standard as ghdl's --std names it; "" keeps ghdl's default (93c).
ToolRun AnalyseVhdl(const std::vector<HdlFile>& files, const std::string& standard = "");
ToolRun CheckModule(HdlLanguage language, const std::vector<HdlFile>& files, const Dut& dut);

// One line per input value: the outputs' bits, separated by one blank; empty when the run
// failed (see `run`).
std::vector<std::string> Sweep(HdlLanguage language, const std::vector<HdlFile>& files,
                               const Dut& dut, const std::vector<long>& inputs, ToolRun* run);

// Generics of an instruction-store instance.
struct StoreGenerics
{
    int awidth = 8;
    int dwidth = 8;
    int swidth = 2;
    int icwidth = 8;
    int iiwidth = 8;
    int ifwidth = 4;
    int iwwidth = 34;
    int enMult = 0;
    int enInc = 1;
    int testmode = 0;
};

// The unique name the harness gives instances when a test names none.
extern const char* const kUniqueName;

// The placeholder replaced by `uniqueName`, then `constants` after every line holding
// "CCDirective Insert constants" and `code` after every line holding "CCDirective Insert
// code", empty lines left out; an empty insert adds nothing.
std::string FillModule(const std::string& text, const std::string& uniqueName,
                       const std::string& constants, const std::string& code);

// The module (already filled, with `uniqueName` in it) and the support it needs.
std::vector<HdlFile> StoreFiles(HdlLanguage language, const std::string& moduleText,
                                const StoreGenerics& generics,
                                const std::string& uniqueName = kUniqueName);
std::vector<HdlFile> AcmFiles(HdlLanguage language, const std::string& moduleText,
                              const std::string& uniqueName = kUniqueName);
Dut StoreDut(const StoreGenerics& generics, const std::string& uniqueName = kUniqueName);
Dut AcmDut(int testmode, const std::string& uniqueName = kUniqueName);

std::vector<std::string> DumpRom(HdlLanguage language, const std::string& moduleText,
                                 const StoreGenerics& generics, const std::vector<long>& addresses,
                                 ToolRun* run = nullptr,
                                 const std::string& uniqueName = kUniqueName);
std::vector<std::string> DumpAcmTable(HdlLanguage language, const std::string& moduleText,
                                      int testmode, const std::vector<long>& addresses,
                                      ToolRun* run = nullptr,
                                      const std::string& uniqueName = kUniqueName);

// The INSTRUCTION bits for the encoder's (low word, data part) of one instruction: the
// opcode, slot, address and data bits that the module copies, '-' elsewhere.
std::string ExpectedStoreWord(HdlLanguage language, const StoreGenerics& generics,
                              unsigned lowWord, unsigned dataPart);

// A word that is wholly don't care (in Verilog only its 58 lowest bits; the rest read 0).
std::string DontCareWord(HdlLanguage language, const StoreGenerics& generics);

} // namespace hdl
