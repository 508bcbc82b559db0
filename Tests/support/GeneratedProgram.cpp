#include "support/GeneratedProgram.h"

#include <cstdio>

namespace {

// What fills a number in an entry: all of them derive from the count of entries written
// before it and from its group.
enum class Arg { kNone, kValue, kAddress, kBit, kSlot, kInput, kLine, kGroup, kTarget };

struct Entry
{
    const char* mpText; // a printf format of up to two numbers; "\n" between lines
    Arg mFirst;
    Arg mSecond;
    int miWords;
};

using A = Arg;
constexpr A N = A::kNone;

// The body of every group, after its symbol and its label.
const Entry kBody[] = {
    {"    LOADZ DAT COUNT_%d", A::kGroup, N, 1},
    {"    APBWRT DAT SLOT 0x%X (BASE+%d)*2", A::kAddress, A::kValue, 1},
    {"    APBREAD SLOT 0x%X", A::kValue, N, 1},
    {"    ADD DAT %d", A::kValue, N, 1},
    {"    AND DAT16 0x%X", A::kValue, N, 1},
    {"    CMP RAM %d", A::kValue, N, 1},
    {"    JUMP IF ZERO $L%d", A::kTarget, N, 1},
    {"    RAMWRT %d ACC", A::kValue, N, 1},
    {"    BITSET %d", A::kBit, N, 1},
    {"    CALL UNTIL INPUT%d $L%d", A::kInput, A::kTarget, 1},
    {"// step %d of the loop", A::kValue, N, 0},
    {"    DECLOOP", N, N, 1},
    {"    MULT DAT8 'x'", N, N, 1},
    {"    IOWRT DAT 0b101", N, N, 1},
    {"    PUSH ACC", N, N, 1},
    {"    POP", N, N, 1},
    {"$M%d ADDZ %d", A::kLine, A::kValue, 1},
    {"    APBWRTZ DAT16 SLOT 0x%X", A::kValue, N, 1},
    {"    APBREADZ SLOT", N, N, 1},
    {"    APBWRT ACC SLOT 0x%X", A::kValue, N, 1},
    {"    APBWRT ACM SLOT BASE+%d", A::kValue, N, 1},
    {"    BITTST %d", A::kBit, N, 1},
    {"    BITCLR %d", A::kBit, N, 1},
    {"    CMPLEQ %d", A::kValue, N, 1},
    {"    DATA 0x%X", A::kAddress, N, 1},
    {"    DECZ", N, N, 1},
    {"    DEC", N, N, 1},
    {"    HALT IF ZZERO", N, N, 1},
    {"    INCZ", N, N, 1},
    {"    INCLOOP", N, N, 1},
    {"    INC", N, N, 1},
    {"    IOREAD", N, N, 1},
    {"    LOADLOOP %d", A::kValue, N, 1},
    {"    LOAD DAT -%d", A::kValue, N, 1},
    {"    NOP", N, N, 1},
    {"    OR 0x%X", A::kValue, N, 1},
    {"    RAMREAD %d", A::kValue, N, 1},
    {"    ROL", N, N, 1},
    {"    ROR", N, N, 1},
    {"    RETURN IF NEGATIVE", N, N, 1},
    {"    RETISR", N, N, 1},
    {"    SUBZ %d", A::kValue, N, 1},
    {"    SUB %d", A::kValue, N, 1},
    {"    SHL0", N, N, 1},
    {"    SHL1", N, N, 1},
    {"    SHLE", N, N, 1},
    {"    SHR0", N, N, 1},
    {"    SHR1", N, N, 1},
    {"    SHRE", N, N, 1},
    {"    USER %d 0x%X 200", A::kSlot, A::kValue, 1},
    {"    WAIT UNTIL INPUT%d", A::kInput, N, 1},
    {"    XOR DAT 0x0F", N, N, 1},
    {"    LOADZ ACC", N, N, 1},
    {"    IOWRT ACC", N, N, 1},
    {"#IF SLOT\n    NOP\n#ELSE\n    SHL0\n#ENDIF", N, N, 1},
};

const char kHead[] = "// generated program\nDEF SLOT 3\nDEF BASE 0x100\n#INCLUDE \"ACMTABLE\"\n";
constexpr int kHeadLines = 4;
constexpr int kHeadWords = 91;
const char kFiller[] = "    NOP";

int LinesOf(const char* text)
{
    int lines = 1;
    for (const char* p = text; *p; ++p)
        lines += *p == '\n';
    return lines;
}

class Generator
{
public:
    // Adds groups until the next line would pass either limit, then fills up with
    // single-word lines and ends with the last label and HALT.
    std::string Build(int lines, int words)
    {
        std::string text = kHead;
        int lineCount = kHeadLines + 2; // the last label and HALT
        int wordCount = kHeadWords + 1;
        for (size_t next = 0;; ++next) {
            const size_t step = next % (sizeof kBody / sizeof kBody[0] + 2);
            if (step == 0 && lineCount + 2 <= lines) {
                ++miGroup;
                Append(text, "DEF COUNT_%d %d", A::kGroup, A::kValue);
                Append(text, "$L%d", A::kGroup, N);
                lineCount += 2;
                continue;
            }
            if (step < 2)
                continue;
            const Entry& entry = kBody[step - 2];
            const int entryLines = LinesOf(entry.mpText);
            if (lineCount + entryLines > lines || wordCount + entry.miWords > words)
                break;
            Append(text, entry.mpText, entry.mFirst, entry.mSecond);
            lineCount += entryLines;
            wordCount += entry.miWords;
        }
        // One limit is far away: this fills up to the other.
        while (lineCount < lines && wordCount < words) {
            Append(text, kFiller, N, N);
            ++lineCount;
            ++wordCount;
        }
        text += "$L" + std::to_string(miGroup + 1) + "\nHALT";
        return text;
    }

private:
    int Value(Arg arg) const
    {
        switch (arg) {
        case A::kValue: return miLine % 255;
        case A::kAddress: return miLine % 4096;
        case A::kBit: return miLine % 32;
        case A::kSlot: return miLine % 16;
        case A::kInput: return miLine % 28;
        case A::kLine: return miLine;
        case A::kGroup: return miGroup;
        // Odd groups jump back, even ones forward.
        case A::kTarget: return miGroup % 2 ? miGroup / 2 : miGroup + 1;
        case A::kNone: break;
        }
        return 0;
    }

    void Append(std::string& text, const char* format, Arg first, Arg second)
    {
        char line[160];
        std::snprintf(line, sizeof line, format, Value(first), Value(second));
        text += line;
        text += '\n';
        ++miLine;
    }

    int miLine = 0; // entries written, a conditional block counting as one
    int miGroup = -1;
};

} // namespace

std::string GenerateProgram(int lines)
{
    return Generator().Build(lines, 1 << 30);
}

std::string GenerateProgramOfWords(int words)
{
    return Generator().Build(1 << 30, words);
}
