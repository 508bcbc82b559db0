/*
 * Builds small HDL harnesses around generated modules, writes them with the module texts into a
 * temporary folder, and runs ghdl, iverilog, vvp or verilator there as child processes whose
 * output is gathered in a ToolRun's log. The steps of one check share a single ToolRun: once a
 * step fails, `ok` is false and every later RunCommand returns at once, so the log ends at the
 * first failure. Sweep drives the DUT's first input through a list of values and reads back the
 * marked lines the harness prints. FillModule prepares a module text, and ExpectedStoreWord and
 * DontCareWord build the bit strings that swept lines are compared with.
 */
#include "HdlHarness.h"

#include "SupportPackages.h"
#include "support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hdl {
namespace {

// A command still running after this many seconds is killed together with its process group.
const int kCommandSeconds = 60;
// The same name is given to the VHDL wrapper, the Verilog bench and the lint top, and is passed to
// ghdl -e/-r, iverilog -s and verilator --top-module.
const char* const kTop = "harness_top";
// SweepLines keeps only the output lines that start with this mark and strips it; its trailing
// space separates it from the first value.
const char* const kSweepMark = "SWEEP ";

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs one command in `folder`, its output going to the run's log; a command that outlives
// its time is killed with its whole process group.
void RunCommand(const std::string& folder, const std::vector<std::string>& argv, ToolRun& run)
{
    if (!run.ok)
        return; // a failed step leaves the later ones pointless
    // The log shows each command as a "$ ..." line, so the output that follows can be traced to
    // it.
    std::string line = "$";
    for (const std::string& arg : argv)
        line += " " + arg;
    run.log += line + "\n";
    // Every command writes to this same file, truncated each time, so the log gets only this
    // command's output.
    const std::string outputPath = folder + "/.tool-output";
    const pid_t pid = ::fork();
    // In the child, setpgid(0, 0) makes a new process group, so kill(-pid) at the deadline also
    // reaches processes the tool starts.
    if (pid == 0) {
        ::setpgid(0, 0);
        const int fd = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Exit code 126 means the output file or the folder failed and 127 means execvp failed;
        // the parent logs either as an exit status.
        if (fd < 0 || ::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
        // execvp needs a null-terminated array of char*; the strings belong to the caller's argv
        // and stay unchanged.
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    if (pid < 0) {
        run.ok = false;
        run.log += "could not start the command\n";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kCommandSeconds);
    int status = 0;
    bool timedOut = false;
    // Polls with WNOHANG every 5 ms instead of blocking, so the deadline can be checked; after
    // SIGKILL the blocking waitpid reaps the child.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The output is appended even after a timeout or a failing exit, since it usually explains the
    // failure.
    run.log += ReadWhole(outputPath);
    if (timedOut)
        run.log += "timed out after " + std::to_string(kCommandSeconds) + " s\n";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.log += "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n";
    // Success needs a normal exit with status 0; a death by signal has no WIFEXITED and is logged
    // above as exit status -1.
    run.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string FolderPath(const TempFolder& folder) { return std::string(folder.Path().utf8_str()); }

void WriteFiles(const std::string& folder, const std::vector<HdlFile>& files)
{
    // Files are written in binary mode, so the texts' bytes reach the tools unchanged.
    for (const HdlFile& file : files)
        std::ofstream(folder + "/" + file.name, std::ios::binary) << file.text;
}

// Each file gets its own ghdl -a call in list order, so a file must come after the ones it uses,
// such as the support package. --work puts a file into its named library; other files go into the
// default library.
void AnalyseVhdlIn(const std::string& folder, const std::vector<HdlFile>& files, ToolRun& run,
                   const std::string& standard = "")
{
    WriteFiles(folder, files);
    for (const HdlFile& file : files) {
        std::vector<std::string> argv = {"ghdl", "-a", "-fsynopsys"};
        if (!standard.empty())
            argv.push_back("--std=" + standard);
        if (!file.library.empty())
            argv.push_back("--work=" + file.library);
        argv.push_back(file.name);
        RunCommand(folder, argv, run);
    }
}

// Width 0 marks a single bit; width 8 gives "std_logic_vector(7 downto 0)".
std::string VhdlType(const Port& port)
{
    return port.width == 0 ? "std_logic"
                           : "std_logic_vector(" + std::to_string(port.width - 1) + " downto 0)";
}

// Width 8 gives "[7:0] " with the space before the name; width 0 gives a scalar.
std::string VerilogRange(const Port& port)
{
    return port.width == 0 ? "" : "[" + std::to_string(port.width - 1) + ":0] ";
}

// Only this port is swept; with no input, neither harness prints any values.
const Port* FirstInput(const Dut& dut)
{
    for (const Port& port : dut.ports)
        if (port.input)
            return &port;
    return nullptr;
}

// Wrapper entity: the DUT with its generics; with inputs, a process that drives the first
// input with each value in turn and prints the outputs.
std::string VhdlWrapper(const Dut& dut, const std::vector<long>& inputs)
{
    // The wrapper has no ports of its own: each DUT port becomes a signal of the same name.
    std::string t = "library IEEE;\nuse IEEE.std_logic_1164.all;\nuse IEEE.std_logic_arith.all;\n"
                    "use std.textio.all;\n\nentity " + std::string(kTop) + " is\nend " + kTop +
                    ";\n\narchitecture harness of " + kTop + " is\n";
    // Inputs start at '0' so the DUT sees defined values before the process drives them.
    for (const Port& port : dut.ports)
        t += "  signal " + port.name + " : " + VhdlType(port) +
             (!port.input ? "" : port.width == 0 ? " := '0'" : " := (others => '0')") + ";\n";
    if (!inputs.empty()) {
        // The values use named association ("0 => 5, 1 => 9"), which VHDL also accepts for a
        // one-element aggregate.
        t += "  type value_list is array (natural range <>) of integer;\n  constant VALUES : "
             "value_list := (";
        for (size_t i = 0; i < inputs.size(); ++i)
            t += (i ? ", " : "") + std::to_string(i) + " => " + std::to_string(inputs[i]);
        // image returns a vector's bits MSB first: std_logic'image gives a quoted character such
        // as "'1'", and character 2 is the bit itself.
        t += ");\n"
             "  function image(v : std_logic_vector) return string is\n"
             "    variable s : string(1 to v'length);\n    variable i : integer := 1;\n"
             "  begin\n    for b in v'range loop\n      s(i) := std_logic'image(v(b))(2);\n"
             "      i := i + 1;\n    end loop;\n    return s;\n  end image;\n";
    }
    t += "begin\n  dut : entity work." + dut.module;
    if (!dut.generics.empty()) {
        t += "\n    generic map (";
        for (size_t i = 0; i < dut.generics.size(); ++i)
            t += (i ? ", " : "") + dut.generics[i].name + " => " +
                 std::to_string(dut.generics[i].value);
        t += ")";
    }
    t += "\n    port map (";
    for (size_t i = 0; i < dut.ports.size(); ++i)
        t += (i ? ", " : "") + dut.ports[i].name + " => " + dut.ports[i].name;
    t += ");\n";
    const Port* input = FirstInput(dut);
    // For each value, the first input is driven at its width, 1 ns passes, and one line is
    // written: the mark, then the outputs separated by spaces, e.g. "SWEEP 00010010 1" for an
    // 8-bit and a 1-bit output. The final bare wait ends the process.
    if (!inputs.empty() && input) {
        t += "  process\n    variable l : line;\n  begin\n    for i in VALUES'range loop\n      " +
             input->name + " <= conv_std_logic_vector(VALUES(i), " + std::to_string(input->width) +
             ");\n      wait for 1 ns;\n      write(l, string'(\"" + kSweepMark + "\")";
        bool first = true;
        for (const Port& port : dut.ports) {
            if (port.input)
                continue;
            t += std::string(first ? "" : " & \" \"") + " & " +
                 (port.width == 0 ? "std_logic'image(" + port.name + ")(2 to 2)"
                                  : "image(" + port.name + ")");
            first = false;
        }
        t += ");\n      writeline(output, l);\n    end loop;\n    wait;\n  end process;\n";
    }
    t += "end harness;\n";
    return t;
}

// Generics and ports are both connected by name, e.g. ".AWIDTH(8)" and ".ADDRESS(ADDRESS)".
std::string VerilogInstance(const Dut& dut)
{
    std::string t = "    " + dut.module;
    if (!dut.generics.empty()) {
        t += " #(";
        for (size_t i = 0; i < dut.generics.size(); ++i)
            t += std::string(i ? ", " : "") + "." + dut.generics[i].name + "(" +
                 std::to_string(dut.generics[i].value) + ")";
        t += ")";
    }
    t += " dut (";
    for (size_t i = 0; i < dut.ports.size(); ++i)
        t += std::string(i ? ", " : "") + "." + dut.ports[i].name + "(" + dut.ports[i].name + ")";
    return t + ");\n";
}

// Test bench for iverilog: with inputs it drives the first input and prints the outputs.
std::string VerilogBench(const Dut& dut, const std::vector<long>& inputs)
{
    // Inputs become regs that the initial block assigns, and outputs become wires.
    std::string t = "`timescale 1 ns / 100 ps\nmodule " + std::string(kTop) + ";\n";
    for (const Port& port : dut.ports)
        t += std::string(port.input ? "    reg " : "    wire ") + VerilogRange(port) + port.name + ";\n";
    t += VerilogInstance(dut) + "    initial\n    begin\n        #1;\n";
    const Port* input = FirstInput(dut);
    // The format gets one %b per output, e.g. "SWEEP %b %b" with arguments ", A, B"; only the
    // first %b goes without a leading space.
    std::string format = kSweepMark, arguments;
    for (const Port& port : dut.ports) {
        if (port.input)
            continue;
        format += std::string(format == kSweepMark ? "" : " ") + "%b";
        arguments += ", " + port.name;
    }
    // Each value is assigned and displayed 1 ns later; without an input port the bench only
    // reaches $finish.
    for (long value : inputs)
        if (input)
            t += "        " + input->name + " = " + std::to_string(value) +
                 ";\n        #1 $display(\"" + format + "\"" + arguments + ");\n";
    t += "        $finish;\n    end\nendmodule\n";
    return t;
}

// Synthesisable wrapper for the lint: the DUT's ports become its own.
std::string VerilogLintTop(const Dut& dut)
{
    std::string t = "`timescale 1 ns / 100 ps\nmodule " + std::string(kTop) + " (";
    for (size_t i = 0; i < dut.ports.size(); ++i)
        t += std::string(i ? ", " : "") + dut.ports[i].name;
    t += ");\n";
    for (const Port& port : dut.ports)
        t += std::string(port.input ? "    input " : "    output ") + VerilogRange(port) +
             port.name + ";\n";
    return t + VerilogInstance(dut) + "endmodule\n";
}

// Include-only files are written to the folder but not compiled; they are reached through -I.
// instead.
std::vector<std::string> VerilogSources(const std::vector<HdlFile>& files)
{
    std::vector<std::string> names;
    for (const HdlFile& file : files)
        if (!file.includeOnly)
            names.push_back(file.name);
    return names;
}

// files is taken by value so the bench can be added without changing the caller's list.
void CompileVerilogIn(const std::string& folder, std::vector<HdlFile> files, const Dut& dut,
                      const std::vector<long>& inputs, ToolRun& run)
{
    files.push_back({"harness_bench.v", VerilogBench(dut, inputs)});
    WriteFiles(folder, files);
    std::vector<std::string> argv = {"iverilog", "-g2005", "-I.", "-s", kTop, "-o", "harness.vvp"};
    for (const std::string& name : VerilogSources(files))
        argv.push_back(name);
    RunCommand(folder, argv, run);
}

// The quoted lines of the texts assign wider and narrower values than their targets (the
// 58-bit don't care, the address into an integer); WIDTH is the one warning they imply.
void LintVerilogIn(const std::string& folder, std::vector<HdlFile> files, const Dut& dut,
                   ToolRun& run)
{
    files.push_back({"harness_top.v", VerilogLintTop(dut)});
    WriteFiles(folder, files);
    std::vector<std::string> argv = {"verilator", "--lint-only", "-Wno-WIDTH", "-I.",
                                     "--top-module", kTop};
    for (const std::string& name : VerilogSources(files))
        argv.push_back(name);
    RunCommand(folder, argv, run);
}

// The log also holds command lines and tool messages; only marked lines count. For Verilog, 'x'
// becomes '-', the character VHDL prints for a don't-care, and 'z' becomes 'X'.
std::vector<std::string> SweepLines(const std::string& log, HdlLanguage language)
{
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kSweepMark, 0) != 0)
            continue;
        line.erase(0, std::string(kSweepMark).size());
        if (language == HdlLanguage::Verilog)
            for (char& c : line)
                c = c == 'x' ? '-' : c == 'z' ? 'X' : c;
        lines.push_back(line);
    }
    return lines;
}

// A plain substring test, so the directive is found anywhere on the line.
bool IsDirective(const std::string& line, const char* directive)
{
    return line.find(directive) != std::string::npos;
}

} // namespace

const char* const kUniqueName = "U1_";

const char* LanguageName(HdlLanguage language)
{
    return language == HdlLanguage::Vhdl ? "Vhdl" : "Verilog";
}

ToolRun AnalyseVhdl(const std::vector<HdlFile>& files, const std::string& standard)
{
    TempFolder folder;
    ToolRun run;
    AnalyseVhdlIn(FolderPath(folder), files, run, standard);
    return run;
}

// Checks that the texts compile and elaborate without simulating anything. In Verilog the lint
// runs only if iverilog succeeded, since both steps share the run.
ToolRun CheckModule(HdlLanguage language, const std::vector<HdlFile>& files, const Dut& dut)
{
    TempFolder folder;
    const std::string path = FolderPath(folder);
    ToolRun run;
    if (language == HdlLanguage::Vhdl) {
        std::vector<HdlFile> all = files;
        all.push_back({"harness_top.vhd", VhdlWrapper(dut, {})});
        AnalyseVhdlIn(path, all, run);
        RunCommand(path, {"ghdl", "-e", "-fsynopsys", kTop}, run);
    } else {
        CompileVerilogIn(path, files, dut, {}, run);
        LintVerilogIn(path, files, dut, run);
    }
    return run;
}

// Returns one line per input value, or nothing when any step fails; result, when given, receives
// the whole run.
std::vector<std::string> Sweep(HdlLanguage language, const std::vector<HdlFile>& files,
                               const Dut& dut, const std::vector<long>& inputs, ToolRun* result)
{
    TempFolder folder;
    const std::string path = FolderPath(folder);
    ToolRun run;
    if (language == HdlLanguage::Vhdl) {
        std::vector<HdlFile> all = files;
        all.push_back({"harness_top.vhd", VhdlWrapper(dut, inputs)});
        AnalyseVhdlIn(path, all, run);
        RunCommand(path, {"ghdl", "-e", "-fsynopsys", kTop}, run);
        RunCommand(path, {"ghdl", "-r", "-fsynopsys", kTop, "--ieee-asserts=disable"}, run);
    } else {
        CompileVerilogIn(path, files, dut, inputs, run);
        RunCommand(path, {"vvp", "-n", "harness.vvp"}, run);
    }
    std::vector<std::string> lines = run.ok ? SweepLines(run.log, language) : std::vector<std::string>();
    // Too few or too many printed lines, e.g. when the simulation stops early, also count as a
    // failure.
    if (run.ok && lines.size() != inputs.size()) {
        run.ok = false;
        run.log += "expected " + std::to_string(inputs.size()) + " printed lines\n";
        lines.clear();
    }
    if (result)
        *result = run;
    return lines;
}

// Two passes: every "NRV_UNIQUE_" becomes uniqueName ("NRV_UNIQUE_INSTRUCTIONS" with "U1_" gives
// "U1_INSTRUCTIONS"), then empty lines are dropped, and constants or code are inserted after their
// directive lines.
std::string FillModule(const std::string& text, const std::string& uniqueName,
                       const std::string& constants, const std::string& code)
{
    std::string named;
    for (size_t at = 0;;) {
        const size_t next = text.find("NRV_UNIQUE_", at);
        // With no further placeholder, substr(at, npos) takes the rest of the text.
        named += text.substr(at, next == std::string::npos ? next : next - at);
        if (next == std::string::npos)
            break;
        named += uniqueName;
        // The search resumes after the replaced placeholder, so the inserted name itself is never
        // searched again.
        at = next + std::string("NRV_UNIQUE_").size();
    }
    std::string filled;
    std::istringstream in(named);
    for (std::string line; std::getline(in, line);) {
        // Only lines of the text are dropped when empty; inserted constants and code are added
        // whole and not scanned.
        if (line.empty())
            continue;
        filled += line + "\n";
        if (IsDirective(line, "CCDirective Insert constants") && !constants.empty())
            filled += constants + "\n";
        if (IsDirective(line, "CCDirective Insert code") && !code.empty())
            filled += code + "\n";
    }
    return filled;
}

std::vector<HdlFile> StoreFiles(HdlLanguage language, const std::string& moduleText,
                                const StoreGenerics& generics, const std::string& uniqueName)
{
    // The VHDL support package is analysed first and into tamsel_lib; the Verilog support is
    // include-only.
    if (language == HdlLanguage::Vhdl)
        return {{"support.vhd", VhdlSupportPackage(uniqueName, generics.iwwidth), "tamsel_lib"},
                {"instructions.vhd", moduleText}};
    return {{"support.v", VerilogSupportInclude(), "", true}, {"instructions.v", moduleText}};
}

std::vector<HdlFile> AcmFiles(HdlLanguage language, const std::string& moduleText,
                              const std::string& uniqueName)
{
    if (language == HdlLanguage::Vhdl)
        return {{"support.vhd", VhdlSupportPackage(uniqueName, 34), "tamsel_lib"},
                {"acmtable.vhd", moduleText}};
    return {{"acmtable.v", moduleText}};
}

// Fields: module name, generics, and ports as {name, width, input}; ADDRESS is an input of width
// ICWIDTH and INSTRUCTION an output of width IWWIDTH.
Dut StoreDut(const StoreGenerics& g, const std::string& uniqueName)
{
    return {uniqueName + "INSTRUCTIONS",
            {{"AWIDTH", g.awidth}, {"DWIDTH", g.dwidth}, {"SWIDTH", g.swidth},
             {"ICWIDTH", g.icwidth}, {"IIWIDTH", g.iiwidth}, {"IFWIDTH", g.ifwidth},
             {"IWWIDTH", g.iwwidth}, {"EN_MULT", g.enMult}, {"EN_INC", g.enInc},
             {"TESTMODE", g.testmode}},
            {{"ADDRESS", g.icwidth, true}, {"INSTRUCTION", g.iwwidth, false}}};
}

// ACMDO has width 0 and so is a single bit.
Dut AcmDut(int testmode, const std::string& uniqueName)
{
    return {uniqueName + "ACMTABLE",
            {{"TESTMODE", testmode}},
            {{"ACMADDR", 8, true}, {"ACMDATA", 8, false}, {"ACMDO", 0, false}}};
}

std::vector<std::string> DumpRom(HdlLanguage language, const std::string& moduleText,
                                 const StoreGenerics& generics, const std::vector<long>& addresses,
                                 ToolRun* run, const std::string& uniqueName)
{
    return Sweep(language, StoreFiles(language, moduleText, generics, uniqueName),
                 StoreDut(generics, uniqueName), addresses, run);
}

std::vector<std::string> DumpAcmTable(HdlLanguage language, const std::string& moduleText,
                                      int testmode, const std::vector<long>& addresses,
                                      ToolRun* run, const std::string& uniqueName)
{
    return Sweep(language, AcmFiles(language, moduleText, uniqueName),
                 AcmDut(testmode, uniqueName), addresses, run);
}

// Returns iwwidth characters, most significant bit first. Only the copied bit positions show the
// word's bits; the others are '-', or '0' from bit 58 up in Verilog.
std::string ExpectedStoreWord(HdlLanguage language, const StoreGenerics& g, unsigned lowWord,
                              unsigned dataPart)
{
    // An swidth of 0 or 1 gives the same slot field width of 1.
    const int sw = g.swidth > 1 ? g.swidth : 1;
    const int slotTop = language == HdlLanguage::Vhdl ? 5 + sw : 6 + sw; // the Verilog copy takes one more
    // The low 26 bits come from lowWord, and dataPart starts at bit 26.
    const unsigned long long word =
        (lowWord & 0x3FFFFFFull) | (static_cast<unsigned long long>(dataPart) << 26);
    std::string bits;
    for (int i = g.iwwidth - 1; i >= 0; --i) {
        // With swidth 1 and awidth 4, VHDL compares bits 0–6 and 10–13, while Verilog also
        // compares bit 7.
        const bool copied = i <= 5 || (i >= 6 && i <= slotTop) ||
                            (i >= 10 && i < 10 + g.awidth) || (i >= 26 && i < 26 + g.dwidth);
        if (!copied)
            bits += language == HdlLanguage::Verilog && i >= 58 ? '0' : '-';
        else
            bits += (word >> i) & 1 ? '1' : '0';
    }
    return bits;
}

// Everything is a don't-care except Verilog's bits from 58 up; bit i sits at index iwwidth-1-i, so
// with iwwidth 60 characters 0 and 1 are '0'.
std::string DontCareWord(HdlLanguage language, const StoreGenerics& generics)
{
    std::string bits(generics.iwwidth, '-');
    for (int i = 58; i < generics.iwwidth && language == HdlLanguage::Verilog; ++i)
        bits[generics.iwwidth - 1 - i] = '0';
    return bits;
}

} // namespace hdl
