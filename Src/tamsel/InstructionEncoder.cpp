/*
 * Encodes one assembler line through a table of mnemonics, each giving an opcode, a fixed data
 * part and up to four operand steps. EncodeInstruction looks the mnemonic up and starts the low
 * word at the swapped opcode field. It then walks the steps in order: each pops a token to keep
 * pace with the line, takes its number from the markup's per-line fields, and adds to the low word
 * or to miDataPart. Conditions go through EncodeCondition, which pops two tokens or none, and DATA
 * lines go through PackDataWord. miDataPart is reset at the start of each line, so it must be read
 * before the next line is encoded.
 */
#include "tamsel/InstructionEncoder.h"

#include "tamsel/AssemblerMarkUp.h"


namespace {

// One operand step: pops one token (the optional ones only when a token is left) and adds
// to the low word or the data part from the assembler's per-line fields.
enum class Step
{
    kEnd,
    kSlot,          // slot << 6
    kOptionalSlot,
    kMode,          // operand mode << 6
    kAddress,       // APB or RAM address << 10
    kOptionalAddress,
    kLabelAddress,  // the popped label's address << 10
    kValue,         // data |= value
    kOptionalValue,
    kNegatedValue,  // data |= -value
    kSetBit,        // data |= 1 << bit
    kClearBit,      // data = ~(1 << bit)
    kSourceSelect,  // ACC, DAT or ACM form of the APB writes
    kDataSource,    // mode, then an address (RAM) or a value
    kCondition,     // IF bit and condition mask
};

// mSteps holds at most four steps; a row that fills all four, as APBWRT does, has no kEnd and the
// loop stops at the array's end.
struct Mnemonic
{
    const char* mpWord;
    int miOpcode;
    Step mSteps[4];
    // The data part the steps start from: DEC gives 0xFFFFFFFF and INC gives 1 with no operand,
    // and the shift rows pick their variant only by it.
    uint32_t miFixedData;
};

using S = Step;
constexpr S E = S::kEnd;

// Grouped by first character for the search.
const Mnemonic kMnemonics[] = {
    {"ADD", 4, {S::kDataSource, E}, 0},
    {"ADDZ", 25, {S::kMode, S::kValue, E}, 0},
    {"AND", 1, {S::kDataSource, E}, 0},
    {"APBREAD", 19, {S::kSlot, S::kAddress, E}, 0},
    {"APBREADZ", 23, {S::kSlot, E}, 0},
    {"APBWRT", 16, {S::kSourceSelect, S::kSlot, S::kAddress, S::kOptionalValue}, 0},
    {"APBWRTZ", 20, {S::kSourceSelect, S::kSlot, S::kOptionalValue, E}, 0},
    {"BITCLR", 1, {S::kClearBit, E}, 0},
    {"BITSET", 2, {S::kSetBit, E}, 0},
    {"BITTST", 9, {S::kSetBit, E}, 0},
    {"CALL", 40, {S::kCondition, S::kLabelAddress, E}, 0},
    {"CMP", 11, {S::kDataSource, E}, 0},
    {"CMPLEQ", 12, {S::kMode, S::kNegatedValue, E}, 0},
    {"DEC", 4, {E}, 0xFFFFFFFF},
    {"DECLOOP", 25, {E}, 0xFFFFFFFF},
    {"DECZ", 25, {E}, 0xFFFFFFFF},
    {"HALT", 34, {S::kCondition, E}, 0},
    {"INC", 4, {E}, 1},
    {"INCLOOP", 25, {E}, 1},
    {"INCZ", 25, {E}, 1},
    {"IOREAD", 30, {E}, 0},
    {"IOWRT", 31, {S::kMode, S::kValue, E}, 0},
    {"JUMP", 32, {S::kCondition, S::kLabelAddress, E}, 0},
    {"LOAD", 7, {S::kDataSource, E}, 0},
    {"LOADLOOP", 24, {S::kMode, S::kValue, E}, 0},
    {"LOADZ", 24, {S::kMode, S::kValue, E}, 0},
    {"MULT", 0, {S::kDataSource, E}, 0},
    {"NOP", 57, {E}, 0},
    {"OR", 2, {S::kDataSource, E}, 0},
    {"POP", 29, {E}, 0},
    {"PUSH", 28, {S::kMode, S::kValue, E}, 0},
    {"RAMREAD", 27, {S::kAddress, E}, 0},
    {"RAMWRT", 26, {S::kMode, S::kAddress, S::kValue, E}, 0},
    {"RETISR", 50, {S::kCondition, E}, 0},
    {"RETURN", 48, {S::kCondition, E}, 0},
    {"ROL", 5, {E}, 3},
    {"ROR", 6, {E}, 3},
    {"SHL0", 5, {E}, 0},
    {"SHL1", 5, {E}, 1},
    {"SHLE", 5, {E}, 2},
    {"SHR0", 6, {E}, 0},
    {"SHR1", 6, {E}, 1},
    {"SHRE", 6, {E}, 2},
    {"SUB", 4, {S::kMode, S::kNegatedValue, E}, 0},
    {"SUBZ", 25, {S::kNegatedValue, E}, 0},
    {"USER", 57, {S::kOptionalSlot, S::kOptionalAddress, S::kOptionalValue, E}, 0},
    {"WAIT", 34, {S::kCondition, E}, 0},
    {"XOR", 3, {S::kDataSource, E}, 0},
};

// Scans the whole table; the first-character test only spares the full comparison. An empty word,
// or one not in the table, gives null.
const Mnemonic* FindMnemonic(std::string_view word)
{
    if (word.empty())
        return nullptr;
    const char first = word[0];
    for (const Mnemonic& m : kMnemonics)
        if (m.mpWord[0] == first && word == m.mpWord)
            return &m;
    return nullptr;
}

struct ConditionMask
{
    const char* mpToken;
    uint32_t miMask;
};

const ConditionMask kConditionMasks[] = {
    {"iALWAYS", 1}, {"iZERO", 2},  {"iNEGATIVE", 4}, {"iLTE_ZERO", 6},
    {"iLOOPZ", 8},  {"iZZERO", 8},
};

// OpcodeField(1) is 1 << 3 = 8, so adding this sets the same bit that an opcode of 1 would.
constexpr uint32_t kIfBit = 8; // the opcode field of 1: 1 in the sub digit

} // namespace

uint32_t InstructionEncoder::OpcodeField(int op)
{
    // The low octal digit moves up to bits 3-5 and the high one down to bits 0-2, and digits above
    // the second are dropped. Opcode 40 (octal 50) gives 5, and CALL's IF bit then makes 13.
    return static_cast<uint32_t>(((op << 3) & 0x3F) | ((op >> 3) & 7));
}

std::string InstructionEncoder::BitString(int value, int n)
{
    std::string bits;
    AppendBitString(bits, value, n);
    return bits;
}

void InstructionEncoder::AppendBitString(std::string& out, int value, int n)
{
    // Each character tests one bit, from n-1 down to 0: BitString(5, 4) gives "0101".
    for (int i = n - 1; i >= 0; --i)
        out += (static_cast<uint32_t>(value) >> (i & 31)) & 1 ? '1' : '0';
}

uint32_t InstructionEncoder::EncodeCondition()
{
    // With no operand left the instruction is IF ALWAYS: mask 1 and the IF bit set.
    if (!TokensLeft()) {
        miDataPart |= 1;
        return kIfBit;
    }
    const std::string_view sense = PopToken();
    uint32_t ifBit = kIfBit;
    // iIFNOT clears the IF bit but still reads a condition token after it.
    if (sense == "iIFNOT") {
        ifBit = 0;
    } else if (sense != "iIF") {
        --miPopIndex; // not a condition: leave it for the next step
        miDataPart |= 1;
        return kIfBit;
    }
    const std::string_view condition = PopToken();
    for (const ConditionMask& c : kConditionMasks)
        if (condition == c.mpToken) {
            miDataPart |= c.miMask;
            return ifBit;
        }
    // A condition token that is not in the table takes its mask from the line's input number, as
    // one bit at 4 + input; out of range it adds no bit, and only the IF bit is returned.
    const int input = mpMarkUp->miInput;
    if (input >= 0 && input <= kHighestInput)
        miDataPart |= 1u << (input + 4);
    return ifBit;
}

uint32_t InstructionEncoder::PackDataWord(uint32_t value)
{
    // The low word keeps the value's bottom slotBits + 6 bits in place and the next miAddrBits
    // bits at bit 10, and the rest goes to the data part. With 2 slot bits and 8 address bits,
    // 0x12345678 gives the low word 0x78 | 0x56 << 10 = 0x15878 and the data part 0x1234.
    const int low = mGeometry.miSlotBits + 6;
    const uint64_t lowMask = (1ull << low) - 1;
    const uint64_t addrMask = (1ull << mGeometry.miAddrBits) - 1;
    const uint64_t v = value;
    miDataPart = static_cast<uint32_t>(v >> low >> mGeometry.miAddrBits);
    return static_cast<uint32_t>((v & lowMask) | (((v >> low) & addrMask) << 10));
}

uint32_t InstructionEncoder::EncodeInstruction()
{
    miDataPart = 0;
    std::string_view word = PopToken();
    // A leading token that starts with '$' is the line's label, and the mnemonic is the token
    // after it.
    if (!word.empty() && word[0] == '$')
        word = PopToken();
    if (word == "DATA") {
        // Pops the value token; the number itself comes from miValue.
        PopToken();
        return PackDataWord(static_cast<uint32_t>(mpMarkUp->miValue));
    }
    const Mnemonic* mnemonic = FindMnemonic(word);
    // miDataPart is already 0 here, so an unknown word leaves both parts zero.
    if (!mnemonic)
        return 0;

    const AssemblerMarkUp& line = *mpMarkUp;
    const uint32_t value = static_cast<uint32_t>(line.miValue);
    // Slot and mode are each cut to four bits and both land at bit 6; no row of the table uses
    // both.
    const uint32_t slot = (static_cast<uint32_t>(line.miSlot) & 0xF) << 6;
    const uint32_t mode = static_cast<uint32_t>(line.miIndirectSource) & 0xF;
    const uint32_t address = static_cast<uint32_t>(line.miOperandAddress) << 10;

    uint32_t low = OpcodeField(mnemonic->miOpcode);
    miDataPart = mnemonic->miFixedData;
    for (Step step : mnemonic->mSteps) {
        if (step == S::kEnd)
            break;
        const bool optional = step == S::kOptionalSlot || step == S::kOptionalAddress ||
                              step == S::kOptionalValue;
        // Optional operands are taken only while tokens remain, so a short USER line still encodes
        // with the parts it has.
        if (optional && !TokensLeft())
            continue;
        // Handled before the pop below because EncodeCondition pops its own tokens, and it may pop
        // none.
        if (step == S::kCondition) {
            low += EncodeCondition();
            continue;
        }
        const std::string_view token = PopToken();
        switch (step) {
        case S::kSlot:
        case S::kOptionalSlot: low += slot; break;
        case S::kMode: low += mode << 6; break;
        case S::kAddress:
        case S::kOptionalAddress: low += address; break;
        case S::kLabelAddress:
            low += static_cast<uint32_t>(line.LabelAddress(token)) << 10;
            break;
        case S::kValue:
        case S::kOptionalValue: miDataPart |= value; break;
        // Two's complement: SUB with value 5 ORs 0xFFFFFFFB into the data part.
        case S::kNegatedValue: miDataPart |= 0u - value; break;
        case S::kSetBit: miDataPart |= 1u << (value & 31); break;
        // ORs the bit into the fixed data part and inverts the whole word; BITCLR's fixed data is
        // 0, so value 3 leaves 0xFFFFFFF7.
        case S::kClearBit: miDataPart = ~(miDataPart | 1u << (value & 31)); break;
        case S::kSourceSelect:
            // iACC adds field 0, iACM adds field 2 (16) and any other token adds field 1 (8), on
            // top of the opcode field.
            low += token == "iACC" ? OpcodeField(0) : token == "iACM" ? OpcodeField(2) : OpcodeField(1);
            break;
        case S::kDataSource:
            low += mode << 6;
            PopToken(); // the address or the value
            // Bit 0 of the mode selects an address operand; otherwise the value goes to the data
            // part.
            if (mode & 1)
                low += address;
            else
                miDataPart |= value;
            break;
        case S::kEnd:
        case S::kCondition: break;
        }
    }
    return low;
}

std::string InstructionEncoder::SourceText() const
{
    std::string text;
    const std::vector<std::string>& tokens = mpMarkUp->mTokens;
    bool first = true;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // Only the first token can be a label to drop; a '$' later in the line is kept.
        if (i == 0 && !token.empty() && token[0] == '$')
            continue;
        // Strips at most one 'i' and then one '#': "i#5" becomes "5" and "iACC" becomes "ACC".
        size_t start = !token.empty() && token[0] == 'i' ? 1 : 0;
        if (start < token.size() && token[start] == '#')
            ++start;
        if (!first)
            text += ' ';
        first = false;
        text.append(token, start, std::string::npos);
    }
    return text;
}
