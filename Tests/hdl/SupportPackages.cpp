/*
 * Generates the test support that lets the instruction-store templates call doins / doinsN under
 * the HDL tools: a VHDL package named after the unique name, and Verilog text for inclusion inside
 * the module. Both come from one opcode table and three named-value lists. Each mnemonic becomes a
 * constant of 100 times its row, and each named value becomes a constant of its id. Row and id
 * lookups are written as case functions. A fixed sp_encode divides a constant by 100 to find its
 * row, checks the operands against that row's form, and packs field, slot, address and data into
 * one word, or an all-X / all-z word on a mismatch.
 */
#include "SupportPackages.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace hdl {
namespace {

// How an instruction reads its operands (numbers are the HDL's form codes).
enum Form
{
    // Values 1 to 15 are what the generated sp_form returns and what both sp_encode bodies switch
    // on, so this order must match their case arms; unknown rows get 0, which lands in the others
    // / default arm and is rejected.
    kNone = 1,       // no operand (an extra one is ignored); data part fixed
    kDataSource,     // n | DAT* n | RAM location
    kSetBit,         // bit number: data = 1 << n
    kClearBit,       // bit number: data = ~(1 << n)
    kNegated,        // n | DAT* n: data = -n
    kAccOrData,      // (none) | ACC | DAT* n
    kApbWrite,       // ACC|ACM slot address | DAT* slot address n
    kApbRead,        // slot address
    kApbWriteZ,      // ACC|ACM slot | DAT* slot n
    kApbReadZ,       // slot
    kRamWrite,       // location ACC (data: the location, as the encoder's value step
                     // finds it still in the line's value) | location DAT* n
    kRamRead,        // location
    // A target alone adds the IF bit and the ALWAYS mask 1: JUMP, 41 gives Field(33), address 41
    // and data 1. Two operands are rejected.
    kFlow,           // target | sense condition target
    // No operand adds the IF bit and data 1. A sense and a condition instead add the sense's value
    // to the field and put the condition's mask in data.
    kCondition,      // (none) | sense condition
    // Operands not given arrive as 0 from the doins wrappers; a fourth operand makes the word bad.
    kUser,           // up to three numbers: slot, address, data
};

struct Opcode
{
    const char* mnemonic;
    // Swapped by OpcodeField: 33 (octal 41) becomes 12 (octal 14).
    int opcode;        // 6 bits, before its octal digits are swapped
    Form form;
    // The data part sp_encode starts from; forms that set no data keep it, so DEC gives
    // 0xFFFFFFFF, which is -1.
    uint32_t fixedData;
    // When set, the constant gets a B suffix (iINCB, iJUMPB), and kInstructionStep keeps the
    // module's base-plus-offset in the same row.
    bool moduleAdjusted; // the module derives the constant from the package's ...B base
};

// The one opcode table: the instruction encoder's opcodes and operand forms.
const Opcode kOpcodes[] = {
    {"MULT", 0, kDataSource, 0, false},      {"AND", 1, kDataSource, 0, false},
    {"BITCLR", 1, kClearBit, 0, false},      {"OR", 2, kDataSource, 0, false},
    {"BITSET", 2, kSetBit, 0, false},        {"XOR", 3, kDataSource, 0, false},
    {"ADD", 4, kDataSource, 0, false},       {"SUB", 4, kNegated, 0, false},
    {"INC", 4, kNone, 1, true},              {"DEC", 4, kNone, 0xFFFFFFFF, false},
    {"SHL0", 5, kNone, 0, false},            {"SHL1", 5, kNone, 1, false},
    {"SHLE", 5, kNone, 2, false},            {"ROL", 5, kNone, 3, false},
    {"SHR0", 6, kNone, 0, false},            {"SHR1", 6, kNone, 1, false},
    {"SHRE", 6, kNone, 2, false},            {"ROR", 6, kNone, 3, false},
    {"LOAD", 7, kDataSource, 0, false},      {"BITTST", 9, kSetBit, 0, false},
    {"CMP", 11, kDataSource, 0, false},      {"CMPLEQ", 12, kNegated, 0, false},
    {"APBWRT", 16, kApbWrite, 0, false},     {"APBREAD", 19, kApbRead, 0, false},
    {"APBWRTZ", 20, kApbWriteZ, 0, false},   {"APBREADZ", 23, kApbReadZ, 0, false},
    {"LOADLOOP", 24, kAccOrData, 0, false},  {"LOADZ", 24, kAccOrData, 0, false},
    {"ADDZ", 25, kAccOrData, 0, false},      {"SUBZ", 25, kNegated, 0, false},
    {"INCZ", 25, kNone, 1, false},           {"INCLOOP", 25, kNone, 1, false},
    {"DECZ", 25, kNone, 0xFFFFFFFF, false},  {"DECLOOP", 25, kNone, 0xFFFFFFFF, false},
    {"RAMWRT", 26, kRamWrite, 0, false},     {"RAMREAD", 27, kRamRead, 0, false},
    {"PUSH", 28, kAccOrData, 0, false},      {"POP", 29, kNone, 0, false},
    {"IOREAD", 30, kNone, 0, false},         {"IOWRT", 31, kAccOrData, 0, false},
    {"JUMP", 32, kFlow, 0, true},            {"HALT", 34, kCondition, 0, true},
    {"WAIT", 34, kCondition, 0, true},       {"CALL", 40, kFlow, 0, true},
    {"RETURN", 48, kCondition, 0, true},     {"RETISR", 50, kCondition, 0, true},
    {"NOP", 57, kNone, 0, false},            {"USER", 57, kUser, 0, false},
};

// An instruction constant is 100 times its row number (from 1): the module adds at most
// 28 (IFWIDTH) or 7 (the INC offset), and the word builder divides by 100.
const int kInstructionStep = 100;

// Same swap as the field the test builds: JUMP's 32 (octal 40) gives 4. Adding 8 to the swapped
// field equals adding 1 to the opcode, which is how the IF bit turns 32 into what 33 would give.
int OpcodeField(int op) { return ((op << 3) & 0x3F) | ((op >> 3) & 7); }

// These are the kinds sp_source returns, and sp_encode tests them as 0 DAT, 1 ACC, 2 ACM and 3
// RAM, so the order is fixed.
enum SourceKind { kDat, kAcc, kAcm, kRam };

struct NamedValue
{
    // The HDL constant name; aliases repeat an id under different names.
    std::string name;
    // The constant's integer value and the lookup functions' case choice; sources, senses and
    // conditions use separate ranges.
    int id;
    uint32_t value; // sources: kind; senses: the IF bit of the opcode field; conditions: mask
};

std::vector<NamedValue> Sources()
{
    // The three DAT spellings share kind kDat but keep separate ids, so sp_source has one item for
    // each.
    return {{"iDAT", 10001, kDat}, {"iDAT8", 10002, kDat}, {"iDAT16", 10003, kDat},
            {"iACC", 10004, kAcc}, {"iACM", 10005, kAcm},  {"iRAM", 10006, kRam}};
}

std::vector<NamedValue> Senses()
{
    // iNOTIF, iIFNOT and iUNTIL share one id, so Cases writes one item for them. iIF's 8 is added
    // to the opcode field.
    return {{"iIF", 11001, 8}, {"iNOTIF", 11000, 0}, {"iIFNOT", 11000, 0}, {"iUNTIL", 11000, 0}};
}

std::vector<NamedValue> Conditions()
{
    // Masks: ALWAYS 1, ZERO 2, NEGATIVE 4, and LTE_ZERO 6, which is ZERO and NEGATIVE together.
    // LOOPZ and ZZERO share mask 8 but not an id. Each i-less name shares its id with the i
    // spelling.
    std::vector<NamedValue> conditions = {
        {"ALWAYS", 12001, 1},   {"iALWAYS", 12001, 1},  {"ZERO", 12002, 2},
        {"iZERO", 12002, 2},    {"NEGATIVE", 12003, 4}, {"iNEGATIVE", 12003, 4},
        {"iLTE_ZERO", 12004, 6}, {"iLOOPZ", 12005, 8},  {"ZZERO", 12006, 8},
        {"iZZERO", 12006, 8},
    };
    // INPUTn takes mask bit n + 4, above the named conditions' bits 0 to 3. n stops at 27 because
    // 16u << 27 = 0x80000000 is the top bit of the 32-bit data.
    for (int n = 0; n <= 27; ++n) {
        conditions.push_back({"INPUT" + std::to_string(n), 12100 + n, 16u << n});
        conditions.push_back({"iINPUT" + std::to_string(n), 12100 + n, 16u << n});
    }
    return conditions;
}

std::string ConstantName(const Opcode& op)
{
    // MULT gives iMULT; INC, which is module adjusted, gives iINCB.
    return std::string("i") + op.mnemonic + (op.moduleAdjusted ? "B" : "");
}

// Writes 32 characters, most significant first, for a VHDL bit-string literal; 5 gives 29 zeros,
// then 101.
std::string Bits32(uint32_t value)
{
    std::string bits;
    for (int i = 31; i >= 0; --i)
        bits += (value >> i) & 1 ? '1' : '0';
    return bits;
}

// One "when"/case item per distinct id of `values`.
template <typename Item>
std::string Cases(const std::vector<NamedValue>& values, Item item)
{
    std::string text;
    // Ids already written. The search is linear and keeps the first entry per id; aliases carry
    // equal values, so nothing is lost. Writing a choice twice would be a duplicate choice, which
    // VHDL analysis rejects.
    std::vector<int> seen;
    for (const NamedValue& v : values) {
        bool known = false;
        for (int id : seen)
            known = known || id == v.id;
        if (!known) {
            seen.push_back(v.id);
            text += item(v);
        }
    }
    return text;
}

// Appended after the generated lookup functions inside the package body. Those functions are not
// declared in the package, so they must come before sp_encode. k = op / 100 picks the row: iINCB +
// 7 = 907 is row 9, INC. Form 2 with two operands and a RAM source sets slot 1 and address a2 and
// keeps the fixed data. Any mismatch returns sp_bad, all 'X'. Each doins overload passes its
// operand count n and zeros for the rest.
const char* const kVhdlBody = R"(
  function max1(a, b : integer) return integer is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end max1;

  function chartoint(c : character) return integer is
  begin
    return character'pos(c);
  end chartoint;

  function sp_int(a : integer) return std_logic_vector is
  begin
    return conv_std_logic_vector(a, 32);
  end sp_int;

  function sp_bad return std_logic_vector is
  begin
    return (SP_WORD_BITS-1 downto 0 => 'X');
  end sp_bad;

  function sp_word(field, slot, addr : integer; data : std_logic_vector(31 downto 0))
    return std_logic_vector is
    variable w : std_logic_vector(63 downto 0) := (others => '0');
  begin
    w(5 downto 0) := conv_std_logic_vector(field, 6);
    w(9 downto 6) := conv_std_logic_vector(slot, 4);
    w(25 downto 10) := conv_std_logic_vector(addr, 16);
    w(57 downto 26) := data;
    return w(SP_WORD_BITS-1 downto 0);
  end sp_word;

  function sp_encode(op, n, a1, a2, a3, a4 : integer) return std_logic_vector is
    constant k : integer := op / 100;
    constant form : integer := sp_form(k);
    variable field : integer := sp_field(k);
    variable slot : integer := 0;
    variable addr : integer := 0;
    variable data : std_logic_vector(31 downto 0) := sp_fixed(k);
  begin
    case form is
      when 1 =>
        if n > 1 then return sp_bad; end if;
      when 2 =>
        if n = 1 then data := sp_int(a1);
        elsif n = 2 and sp_source(a1) = 0 then data := sp_int(a2);
        elsif n = 2 and sp_source(a1) = 3 then slot := 1; addr := a2;
        else return sp_bad; end if;
      when 3 | 4 =>
        if n /= 1 then return sp_bad; end if;
        data := (others => '0');
        data(a1 mod 32) := '1';
        if form = 4 then data := not data; end if;
      when 5 =>
        if n = 1 then data := 0 - sp_int(a1);
        elsif n = 2 and sp_source(a1) = 0 then data := 0 - sp_int(a2);
        else return sp_bad; end if;
      when 6 =>
        if n = 0 or (n = 1 and sp_source(a1) = 1) then slot := 1;
        elsif n = 2 and sp_source(a1) = 0 then data := sp_int(a2);
        else return sp_bad; end if;
      when 7 =>
        if n = 3 and sp_source(a1) = 1 then slot := a2; addr := a3;
        elsif n = 3 and sp_source(a1) = 2 then field := field + 16; slot := a2; addr := a3;
        elsif n = 4 and sp_source(a1) = 0 then field := field + 8; slot := a2; addr := a3; data := sp_int(a4);
        else return sp_bad; end if;
      when 8 =>
        if n /= 2 then return sp_bad; end if;
        slot := a1; addr := a2;
      when 9 =>
        if n = 2 and sp_source(a1) = 1 then slot := a2;
        elsif n = 2 and sp_source(a1) = 2 then field := field + 16; slot := a2;
        elsif n = 3 and sp_source(a1) = 0 then field := field + 8; slot := a2; data := sp_int(a3);
        else return sp_bad; end if;
      when 10 =>
        if n /= 1 then return sp_bad; end if;
        slot := a1;
      when 11 =>
        if n = 2 and sp_source(a2) = 1 then slot := 1; addr := a1; data := sp_int(a1);
        elsif n = 3 and sp_source(a2) = 0 then addr := a1; data := sp_int(a3);
        else return sp_bad; end if;
      when 12 =>
        if n /= 1 then return sp_bad; end if;
        addr := a1;
      when 13 =>
        if n = 1 then field := field + 8; data := sp_int(1); addr := a1;
        elsif n = 3 and sp_sense(a1) >= 0 then
          field := field + sp_sense(a1); data := sp_condmask(a2); addr := a3;
        else return sp_bad; end if;
      when 14 =>
        if n = 0 then field := field + 8; data := sp_int(1);
        elsif n = 2 and sp_sense(a1) >= 0 then
          field := field + sp_sense(a1); data := sp_condmask(a2);
        else return sp_bad; end if;
      when 15 =>
        if n > 3 then return sp_bad; end if;
        slot := a1; addr := a2; data := sp_int(a3);
      when others =>
        return sp_bad;
    end case;
    return sp_word(field, slot, addr, data);
  end sp_encode;

  function doins(op : integer) return std_logic_vector is
  begin
    return sp_encode(op, 0, 0, 0, 0, 0);
  end doins;

  function doins(op, a1 : integer) return std_logic_vector is
  begin
    return sp_encode(op, 1, a1, 0, 0, 0);
  end doins;

  function doins(op, a1, a2 : integer) return std_logic_vector is
  begin
    return sp_encode(op, 2, a1, a2, 0, 0);
  end doins;

  function doins(op, a1, a2, a3 : integer) return std_logic_vector is
  begin
    return sp_encode(op, 3, a1, a2, a3, 0);
  end doins;

  function doins(op, a1, a2, a3, a4 : integer) return std_logic_vector is
  begin
    return sp_encode(op, 4, a1, a2, a3, a4);
  end doins;
)";

// The same encoder, arm for arm, as the VHDL body. Data parts are 32-bit integers, so -a1 wraps to
// two's complement, and the set bit is a1 & 31. A mismatch yields all z instead of X. doinsN takes
// N - 1 operands and cuts the 64-bit word to IWWIDTH, a parameter that must be in scope where the
// text is included.
const char* const kVerilogBody = R"(
    function integer max;
        input integer a;
        input integer b;
        begin
            max = (a > b) ? a : b;
        end
    endfunction

    function [63:0] sp_word;
        input integer field;
        input integer slot;
        input integer addr;
        input [31:0] data;
        begin
            sp_word = 64'd0;
            sp_word[5:0] = field[5:0];
            sp_word[9:6] = slot[3:0];
            sp_word[25:10] = addr[15:0];
            sp_word[57:26] = data;
        end
    endfunction

    // Kept a call: the lint would otherwise inline it at each of the store's many calls,
    // which takes it seconds per module.
    function [63:0] sp_encode;
        /*verilator no_inline_task*/
        input integer op;
        input integer n;
        input integer a1;
        input integer a2;
        input integer a3;
        input integer a4;
        integer k;
        integer form;
        integer field;
        integer slot;
        integer addr;
        reg [31:0] data;
        reg bad;
        begin
            k = op / 100;
            form = sp_form(k);
            field = sp_field(k);
            slot = 0;
            addr = 0;
            data = sp_fixed(k);
            bad = 1'b0;
            case (form)
                1: bad = n > 1;
                2: if (n == 1) data = a1;
                   else if (n == 2 && sp_source(a1) == 0) data = a2;
                   else if (n == 2 && sp_source(a1) == 3) begin slot = 1; addr = a2; end
                   else bad = 1'b1;
                3, 4: begin
                       bad = n != 1;
                       data = 32'd1 << (a1 & 31);
                       if (form == 4) data = ~data;
                   end
                5: if (n == 1) data = -a1;
                   else if (n == 2 && sp_source(a1) == 0) data = -a2;
                   else bad = 1'b1;
                6: if (n == 0 || (n == 1 && sp_source(a1) == 1)) slot = 1;
                   else if (n == 2 && sp_source(a1) == 0) data = a2;
                   else bad = 1'b1;
                7: if (n == 3 && sp_source(a1) == 1) begin slot = a2; addr = a3; end
                   else if (n == 3 && sp_source(a1) == 2) begin field = field + 16; slot = a2; addr = a3; end
                   else if (n == 4 && sp_source(a1) == 0) begin field = field + 8; slot = a2; addr = a3; data = a4; end
                   else bad = 1'b1;
                8: begin bad = n != 2; slot = a1; addr = a2; end
                9: if (n == 2 && sp_source(a1) == 1) slot = a2;
                   else if (n == 2 && sp_source(a1) == 2) begin field = field + 16; slot = a2; end
                   else if (n == 3 && sp_source(a1) == 0) begin field = field + 8; slot = a2; data = a3; end
                   else bad = 1'b1;
                10: begin bad = n != 1; slot = a1; end
                11: if (n == 2 && sp_source(a2) == 1) begin slot = 1; addr = a1; data = a1; end
                    else if (n == 3 && sp_source(a2) == 0) begin addr = a1; data = a3; end
                    else bad = 1'b1;
                12: begin bad = n != 1; addr = a1; end
                13: if (n == 1) begin field = field + 8; data = 1; addr = a1; end
                    else if (n == 3 && sp_sense(a1) >= 0) begin field = field + sp_sense(a1); data = sp_condmask(a2); addr = a3; end
                    else bad = 1'b1;
                14: if (n == 0) begin field = field + 8; data = 1; end
                    else if (n == 2 && sp_sense(a1) >= 0) begin field = field + sp_sense(a1); data = sp_condmask(a2); end
                    else bad = 1'b1;
                15: begin bad = n > 3; slot = a1; addr = a2; data = a3; end
                default: bad = 1'b1;
            endcase
            sp_encode = bad ? {64{1'bz}} : sp_word(field, slot, addr, data);
        end
    endfunction

    function [IWWIDTH - 1:0] doins1;
        input integer op;
        doins1 = sp_encode(op, 0, 0, 0, 0, 0);
    endfunction

    function [IWWIDTH - 1:0] doins2;
        input integer op;
        input integer a1;
        doins2 = sp_encode(op, 1, a1, 0, 0, 0);
    endfunction

    function [IWWIDTH - 1:0] doins3;
        input integer op;
        input integer a1;
        input integer a2;
        doins3 = sp_encode(op, 2, a1, a2, 0, 0);
    endfunction

    function [IWWIDTH - 1:0] doins4;
        input integer op;
        input integer a1;
        input integer a2;
        input integer a3;
        doins4 = sp_encode(op, 3, a1, a2, a3, 0);
    endfunction

    function [IWWIDTH - 1:0] doins5;
        input integer op;
        input integer a1;
        input integer a2;
        input integer a3;
        input integer a4;
        doins5 = sp_encode(op, 4, a1, a2, a3, a4);
    endfunction
)";

} // namespace

// Builds the package declaration and body. The declaration holds the constants plus the exported
// max1, chartoint and doins overloads. The body holds SP_WORD_BITS = wordBits, the six lookups and
// then kVhdlBody. The name is uniqueName + "support", so each unique name gets its own package.
std::string VhdlSupportPackage(const std::string& uniqueName, int wordBits)
{
    const std::string name = uniqueName + "support";
    std::string t = "-- Test support package for the instruction store, made by the HDL test harness.\n"
                    "library IEEE;\nuse IEEE.std_logic_1164.all;\nuse IEEE.std_logic_arith.all;\n"
                    "use IEEE.std_logic_unsigned.all;\n\npackage " + name + " is\n";
    // Row i gets (i + 1) * 100, matching the `when i + 1` items below and sp_encode's op / 100:
    // MULT is 100, AND 200.
    for (size_t i = 0; i < std::size(kOpcodes); ++i)
        t += "  constant " + ConstantName(kOpcodes[i]) + " : integer := " +
             std::to_string((i + 1) * kInstructionStep) + ";\n";
    // Every named value gets a constant, aliases included, while the lookups list each id once.
    for (const auto& list : {Sources(), Senses(), Conditions()})
        for (const NamedValue& v : list)
            t += "  constant " + v.name + " : integer := " + std::to_string(v.id) + ";\n";
    // Declares SP_WORD_BITS only in the body, where sp_bad and sp_word cut their words to it.
    t += "\n  function max1(a, b : integer) return integer;\n"
         "  function chartoint(c : character) return integer;\n"
         "  function doins(op : integer) return std_logic_vector;\n"
         "  function doins(op, a1 : integer) return std_logic_vector;\n"
         "  function doins(op, a1, a2 : integer) return std_logic_vector;\n"
         "  function doins(op, a1, a2, a3 : integer) return std_logic_vector;\n"
         "  function doins(op, a1, a2, a3, a4 : integer) return std_logic_vector;\n"
         "end " + name + ";\n\npackage body " + name + " is\n\n"
         "  constant SP_WORD_BITS : integer := " + std::to_string(wordBits) + ";\n";

    std::string form, field, fixed;
    for (size_t i = 0; i < std::size(kOpcodes); ++i) {
        // Rows are numbered from 1, like the constants, so the others choice's 0 can mean no such
        // row.
        const std::string when = "      when " + std::to_string(i + 1) + " => return ";
        form += when + std::to_string(kOpcodes[i].form) + ";\n";
        field += when + std::to_string(OpcodeField(kOpcodes[i].opcode)) + ";\n";
        // Fixed data is written as a 32-character bit string from Bits32.
        fixed += when + "\"" + Bits32(kOpcodes[i].fixedData) + "\";\n";
    }
    // Each lookup is a function of k with a case over it; the others choice catches every value
    // not listed.
    auto function = [](const std::string& head, const std::string& cases, const std::string& other) {
        return "\n  function " + head + " is\n  begin\n    case k is\n" + cases +
               "      when others => return " + other + ";\n    end case;\n  end;\n";
    };
    t += function("sp_form(k : integer) return integer", form, "0");
    t += function("sp_field(k : integer) return integer", field, "0");
    t += function("sp_fixed(k : integer) return std_logic_vector", fixed, "(31 downto 0 => '0')");
    // -1 for an unknown argument matches none of sp_encode's kind tests, so the form rejects the
    // operand.
    t += function("sp_source(k : integer) return integer",
                  Cases(Sources(), [](const NamedValue& v) {
                      return "      when " + std::to_string(v.id) + " => return " +
                             std::to_string(v.value) + ";\n";
                  }),
                  "-1");
    // -1 fails sp_encode's sp_sense(a1) >= 0 test, so a non-sense there makes the word bad.
    t += function("sp_sense(k : integer) return integer",
                  Cases(Senses(), [](const NamedValue& v) {
                      return "      when " + std::to_string(v.id) + " => return " +
                             std::to_string(v.value) + ";\n";
                  }),
                  "-1");
    // An unknown condition is not rejected; its data part reads all 'X'.
    t += function("sp_condmask(k : integer) return std_logic_vector",
                  Cases(Conditions(), [](const NamedValue& v) {
                      return "      when " + std::to_string(v.id) + " => return \"" +
                             Bits32(v.value) + "\";\n";
                  }),
                  "(31 downto 0 => 'X')");
    // The body's own functions follow the lookups they call.
    t += kVhdlBody;
    t += "\nend " + name + ";\n";
    return t;
}

// The same content as the package, as localparams and functions with no module header, for
// inclusion inside the module itself.
std::string VerilogSupportInclude()
{
    std::string t = "    // Test support for the instruction store, made by the HDL test harness.\n";
    for (size_t i = 0; i < std::size(kOpcodes); ++i)
        t += "    localparam " + ConstantName(kOpcodes[i]) + " = " +
             std::to_string((i + 1) * kInstructionStep) + ";\n";
    for (const auto& list : {Sources(), Senses(), Conditions()})
        for (const NamedValue& v : list)
            t += "    localparam " + v.name + " = " + std::to_string(v.id) + ";\n";

    std::string form, field, fixed;
    for (size_t i = 0; i < std::size(kOpcodes); ++i) {
        const std::string item = "            " + std::to_string(i + 1) + ": ";
        form += item + "sp_form = " + std::to_string(kOpcodes[i].form) + ";\n";
        field += item + "sp_field = " + std::to_string(OpcodeField(kOpcodes[i].opcode)) + ";\n";
        // "32'h" plus eight hex digits and the terminator take 13 of the 16 bytes.
        char hex[16];
        std::snprintf(hex, sizeof hex, "32'h%08X", unsigned(kOpcodes[i].fixedData));
        fixed += item + "sp_fixed = " + hex + ";\n";
    }
    // type carries its own trailing blank, so "integer " or "[31:0] " joins the name directly.
    auto function = [](const std::string& type, const std::string& name, const std::string& cases,
                       const std::string& other) {
        return "\n    function " + type + name + ";\n        input integer k;\n        case (k)\n" +
               cases + "            default: " + name + " = " + other +
               ";\n        endcase\n    endfunction\n";
    };
    // mask selects a 32-bit hex literal for condition masks and a decimal one for source kinds and
    // senses.
    auto items = [](const std::vector<NamedValue>& values, const std::string& name, bool mask) {
        return Cases(values, [&](const NamedValue& v) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "32'h%08X", unsigned(v.value));
            return "            " + std::to_string(v.id) + ": " + name + " = " +
                   (mask ? std::string(hex) : std::to_string(v.value)) + ";\n";
        });
    };
    t += function("integer ", "sp_form", form, "0");
    t += function("integer ", "sp_field", field, "0");
    t += function("[31:0] ", "sp_fixed", fixed, "32'h00000000");
    t += function("integer ", "sp_source", items(Sources(), "sp_source", false), "-1");
    t += function("integer ", "sp_sense", items(Senses(), "sp_sense", false), "-1");
    // As in VHDL, an unknown condition yields an x data part instead of a bad word.
    t += function("[31:0] ", "sp_condmask", items(Conditions(), "sp_condmask", true), "{32{1'bx}}");
    // The encoder and doinsN functions come last, after the lookups they call.
    t += kVerilogBody;
    return t;
}

} // namespace hdl
