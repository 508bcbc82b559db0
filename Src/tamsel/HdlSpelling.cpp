/*
 * Spells a program's symbol and label names, character operands, integer literals and comments so
 * that the generated VHDL or Verilog accepts them. VhdlIdentifiers::Spell walks an IdentifierList
 * in order, asks FindIgnoringCase for the first identifier that matches case ignored, and records
 * one form per identifier. Spelling rebuilds the text from that form and must get the same list
 * and the same ShortIdentifiers, whose cached short forms it reads. ProgramIdentifiers makes each
 * identifier from its two NameTables on demand and builds a case-folded hash index per table on
 * its first case-ignoring search. Both comment functions share one blanking pass, driven by
 * per-language character sets.
 */
#include "tamsel/HdlSpelling.h"

#include "framework/ByteFormat.h"
#include "framework/CharFuncs.h"
#include "framework/XmlCharacters.h"

#include <iterator>

namespace {

// VHDL's reserved words (the 2008 list, which holds the earlier ones), lower case.
const char* const kVhdlReservedWords[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert",
    "assume", "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus",
    "case", "component", "configuration", "constant", "context", "cover", "default",
    "disconnect", "downto", "else", "elsif", "end", "entity", "exit", "fairness", "file",
    "for", "force", "function", "generate", "generic", "group", "guarded", "if", "impure",
    "in", "inertial", "inout", "is", "label", "library", "linkage", "literal", "loop", "map",
    "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open", "or", "others",
    "out", "package", "parameter", "port", "postponed", "procedure", "process", "property",
    "protected", "pure", "range", "record", "register", "reject", "release", "rem", "report",
    "restrict", "restrict_guarantee", "return", "rol", "ror", "select", "sequence",
    "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then",
    "to", "transport", "type", "unaffected", "units", "until", "use", "variable", "vmode",
    "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor",
};

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only 'A' to 'Z' change, so bytes above 0x7F (ISO-8859-1 letters) keep their case, matching
// VHDL's ASCII-only case folding used here.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The set is built once, on the first call, and holds views of the string literals; the lowered
// copy lets "Begin" or "END" match.
bool IsVhdlReservedWord(std::string_view text)
{
    static const std::unordered_set<std::string_view> words(std::begin(kVhdlReservedWords),
                                                            std::end(kVhdlReservedWords));
    return words.count(LowerAscii(text)) != 0;
}

std::string Extended(std::string_view identifier)
{
    std::string text = "\\";
    text += identifier;
    text += '\\';
    return text;
}

// The decimal literals that ghdl's scanner refuses although their values fit an integer.
constexpr uint32_t kFirstRefusedDecimal = 2147483600;
// Both bounds belong to the refused range; IsVhdlDecimalMagnitude tests it inclusively, 30
// magnitudes in all.
constexpr uint32_t kLastRefusedDecimal = 2147483629;

// The code of the character between the quotes.
unsigned QuotedCode(std::string_view quoted)
{
    // Reads the byte right after the opening quote as 0 to 255: "'A'" gives 65. A text shorter
    // than two characters gives 0.
    return quoted.length() >= 2 ? static_cast<unsigned char>(quoted[1]) : 0;
}

// The operand's value as the encoder takes it: the code as a signed 8-bit number.
std::string SignedCharValue(unsigned code)
{
    std::string text;
    // Codes from 0x80 turn negative through the signed char cast: 0xE9 (233) gives "-23", while 10
    // stays "10".
    AppendDecimal(text, static_cast<signed char>(code));
    return text;
}

// The comment's characters that end the tool's line (lineEnds), after which the tool reads
// code, where it skips only white space (white, which holds lineEnds); and the characters it
// refuses anywhere (refused).
struct CommentRules
{
    const char* mpLineEnds;
    const char* mpWhite;
    bool (*mpRefused)(unsigned code);
};

// Scans the NUL-terminated set, so code 0 is never found in it.
bool Holds(const char* set, unsigned code)
{
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == code)
            return true;
    return false;
}

std::string CommentText(std::string_view text, const CommentRules& rules)
{
    // The trailing run of white space may hold line ends: nothing but white space follows
    // them.
    size_t end = text.size();
    // The backward scan finds where the trailing white run starts; line ends inside that run stay.
    // For VHDL "a\rb\r": end is 3, the '\r' at 1 becomes a blank, the one at 3 stays, giving "a
    // b\r".
    while (end > 0 && Holds(rules.mpWhite, static_cast<unsigned char>(text[end - 1])))
        --end;
    std::string result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        const unsigned code = static_cast<unsigned char>(result[i]);
        // Refused characters are blanked everywhere, the trailing run included; line ends only
        // before end.
        if (rules.mpRefused(code) || (i < end && Holds(rules.mpLineEnds, code)))
            result[i] = ' ';
    }
    return result;
}

// VHDL-93 takes graphic characters and the format effectors in a comment; 93c and 2008 take
// more, but all refuse end of transmission.
bool IsVhdlRefusedInComment(unsigned code)
{
    // Codes 9 to 13 (tab, line feed, vertical tab, form feed, carriage return) are exempt;
    // anything else CharFuncs::IsControl counts as control is refused.
    const bool formatEffector = code >= '\t' && code <= '\r';
    return CharFuncs::IsControl(code) && !formatEffector;
}

bool IsVerilogRefusedInComment(unsigned)
{
    return false;
}

// Each line-end set is a subset of its white set, which the trailing scan in CommentText needs so
// that it never stops at a line end.
const CommentRules kVhdlComments = {"\r\v\f", " \t\r\v\f", IsVhdlRefusedInComment};
const CommentRules kVerilogComments = {"\r", " \t\r\f", IsVerilogRefusedInComment};

// The decimal digits of a number from 1.
std::string NumberText(unsigned number)
{
    std::string text;
    AppendDecimal(text, number);
    return text;
}

} // namespace

// Returns at the first fault found, left to right. In VHDL "a__b" gives "holds two underscores in
// a row" at index 2 and "ab_" gives "ends in '_'". In Verilog '_' and '$' take the first continue,
// so neither underscore rule applies.
std::string HdlIdentifierFault(bool vhdl, std::string_view text)
{
    if (text.empty())
        return "is empty";
    if (!IsAsciiLetter(text.front()) && (vhdl || text.front() != '_'))
        return vhdl ? "does not begin with an ASCII letter" : "does not begin with an ASCII letter or '_'";
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || (!vhdl && (c == '_' || c == '$')))
            continue;
        if (c == '_') {
            if (text[i - 1] == '_')
                return "holds two underscores in a row";
            if (i + 1 == text.size())
                return "ends in '_'";
            continue;
        }
        std::string fault = "holds ";
        // Bytes from 0x80 fail this test whether char is signed or not, so they are reported
        // through CharacterCodeText.
        if (c >= ' ' && c < 0x7F)
            return fault + "'" + c + "'";
        return fault + "the byte " + CharacterCodeText(static_cast<unsigned char>(c));
    }
    return std::string();
}

bool IsVhdlBasicIdentifier(std::string_view text)
{
    // Length is not judged here; callers such as Spell compare it with kMaxHdlIdentifierLength.
    return HdlIdentifierFault(true, text).empty() && !IsVhdlReservedWord(text);
}

namespace {
const std::string_view kSymbolPrefix = "Sym_";
const std::string_view kLabelPrefix = "Label_";

char LowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAsciiChar(a[i]) != LowerAsciiChar(b[i]))
            return false;
    return true;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// FNV-1a (64 bits) over the lower-case text.
uint64_t FoldedHash(std::string_view text)
{
    // The FNV-1a offset basis and prime. Hashing the lowered bytes makes texts equal case ignored
    // probe the same slots.
    uint64_t hash = 14695981039346656037ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(LowerAsciiChar(c))) * 1099511628211ull;
    return hash;
}

// The hash's top bits, which the slot's number does not take.
uint8_t FoldedTag(uint64_t hash)
{
    // The slot comes from the low bits (hash & mask), so the tag adds eight other bits that reject
    // most mismatches before a string comparison.
    return static_cast<uint8_t>(hash >> 56);
}

// The identifier of a name's number in its table, whose names' identifiers begin at first;
// npos for no name (InternedTexts::kNone).
size_t IdentifierOf(uint32_t number, size_t first)
{
    return number == InternedTexts::kNone ? IdentifierList::npos : first + number;
}
} // namespace

size_t ProgramIdentifiers::FoldedIndex::SlotOf(const NameTable& table, std::string_view text, uint64_t hash) const
{
    const size_t mask = mSlots.size() - 1;
    const uint8_t tag = FoldedTag(hash);
    // Linear probing wrapping through the power-of-two mask; the loop ends because the index is
    // never full. A slot holds number + 1, so 0 marks it empty.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask)
        if (mSlots[slot] == 0 || (mTags[slot] == tag && EqualIgnoringCase(table.NameText(mSlots[slot] - 1), text)))
            return slot;
}

uint32_t ProgramIdentifiers::FoldedIndex::Find(const NameTable& table, std::string_view text)
{
    // Built once, on the first search, so the table must not gain names afterwards or they go
    // unfound.
    if (mSlots.empty()) {
        size_t slots = 16;
        // The smallest power of two from 16 with count at most three quarters of it: 100 names try
        // 16, 32, 64 and 128 (384 < 400) and stop at 256.
        while (3 * slots < 4 * table.NameCount())
            slots *= 2;
        mSlots.assign(slots, 0);
        mTags.assign(slots, 0);
        for (uint32_t number = 0; number < table.NameCount(); ++number) {
            const std::string_view name = table.NameText(number);
            const uint64_t hash = FoldedHash(name);
            const size_t slot = SlotOf(table, name, hash);
            // A later name equal case ignored lands on the occupied slot of the earlier one and is
            // skipped, so Find gives the lowest number.
            if (mSlots[slot] == 0) {
                mSlots[slot] = number + 1;
                mTags[slot] = FoldedTag(hash);
            }
        }
    }
    const uint32_t held = mSlots[SlotOf(table, text, FoldedHash(text))];
    // An empty table still gets 16 empty slots, and every search gives kNone.
    return held == 0 ? InternedTexts::kNone : held - 1;
}

ProgramIdentifiers::ProgramIdentifiers(const NameTable& symbols, const NameTable& labels)
    : mSymbols(symbols), mLabels(labels)
{
}

size_t ProgramIdentifiers::Count() const
{
    return mSymbols.NameCount() + mLabels.NameCount();
}

std::string ProgramIdentifiers::Text(size_t n) const
{
    // Symbols take identifiers 0 to symbol count - 1, labels follow. A label's first character
    // (its "$") is dropped: "$loop" gives "Label_loop"; an empty label gives "Label_".
    const bool symbol = n < mSymbols.NameCount();
    std::string text(symbol ? kSymbolPrefix : kLabelPrefix);
    if (symbol) {
        text += mSymbols.NameText(static_cast<uint32_t>(n));
    } else {
        const std::string_view label = mLabels.NameText(static_cast<uint32_t>(n - mSymbols.NameCount()));
        text += label.substr(label.empty() ? 0 : 1);
    }
    return text;
}

size_t ProgramIdentifiers::FindIgnoringCase(std::string_view text) const
{
    // The prefix matches case ignored, so "SYM_x" finds symbol x; the label search restores the
    // "$" that Text dropped. A text with neither prefix gives npos.
    if (StartsIgnoringCase(text, kSymbolPrefix)) {
        return IdentifierOf(mFoldedSymbols.Find(mSymbols, text.substr(kSymbolPrefix.size())), 0);
    }
    if (StartsIgnoringCase(text, kLabelPrefix)) {
        const std::string label = "$" + std::string(text.substr(kLabelPrefix.size()));
        return IdentifierOf(mFoldedLabels.Find(mLabels, label), mSymbols.NameCount());
    }
    return npos;
}

size_t ProgramIdentifiers::SymbolIdentifier(std::string_view name) const
{
    return IdentifierOf(mSymbols.FindName(name), 0);
}

size_t ProgramIdentifiers::LabelIdentifier(std::string_view name) const
{
    return IdentifierOf(mLabels.FindName(name), mSymbols.NameCount());
}

int ProgramIdentifiers::Value(size_t n) const
{
    const bool symbol = n < mSymbols.NameCount();
    const NameTable& table = symbol ? mSymbols : mLabels;
    // Labels are numbered in their own table from 0, so the symbol count is taken off n.
    const uint32_t number = static_cast<uint32_t>(symbol ? n : n - mSymbols.NameCount());
    return table.Value(static_cast<size_t>(table.NameEntries(number).miLast));
}

void ShortIdentifiers::Clear()
{
    // All three maps are emptied together, so numbering restarts at _1 and the cached forms are
    // forgotten.
    mShortened.clear();
    mFirstUntried.clear();
    mFoldedShortForms.clear();
}

const std::string& ShortIdentifiers::Shortened(std::string_view identifier, const IdentifierList* identifiers)
{
    // An empty entry is inserted first and filled below; a known identifier returns its cached
    // form. The returned reference outlives later insertions, since unordered_map keeps element
    // addresses across rehashing.
    const auto [entry, added] = mShortened.try_emplace(std::string(identifier));
    if (!added)
        return entry->second;
    for (unsigned number = 1;; ++number) {
        const std::string suffix = "_" + NumberText(number);
        // The head shrinks as the number gains digits: "_1" leaves 1019 characters (1021 in all),
        // "_10" leaves 1018, which is a different head key.
        const std::string_view head = identifier.substr(0, kShortIdentifierLength - suffix.size());
        unsigned& firstUntried = mFirstUntried.try_emplace(LowerAscii(head), 1).first->second;
        // Jumps past numbers already tried for this head; the loop's ++ then lands on
        // firstUntried. After a first long name takes H_1, the next with head H starts at 2.
        if (number < firstUntried) {
            number = firstUntried - 1; // the numbers before are taken
            continue;
        }
        // Marks the number tried before testing it, so a number refused for colliding is not tried
        // again for this head.
        firstUntried = number + 1;
        std::string text(head);
        text += suffix;
        if (identifiers && identifiers->FindIgnoringCase(text) != IdentifierList::npos)
            continue;
        if (mFoldedShortForms.insert(LowerAscii(text)).second) {
            entry->second = text;
            return entry->second;
        }
    }
}

void VhdlIdentifiers::Spell(const IdentifierList& identifiers, ShortIdentifiers& shortNames)
{
    mForms.assign(identifiers.Count(), kBasic);
    // Whether an identifier has been spelled as it is, by the first identifier that equals it
    // case ignored. A short form, which differs from every identifier and every other short
    // form, takes no other's spelling.
    std::vector<bool> basicGiven(identifiers.Count(), false);
    for (size_t n = 0; n < identifiers.Count(); ++n) {
        const std::string identifier = identifiers.Text(n);
        const size_t first = identifiers.FindIgnoringCase(identifier);
        // first can be n itself. With "Sym_Go" at 0 and "Sym_GO" at 5, both give first 0: n = 0
        // stays basic and marks it, n = 5 becomes "\Sym_GO\".
        const bool freeBasic = IsVhdlBasicIdentifier(identifier) && !basicGiven[first];
        if (freeBasic ? identifier.size() <= kMaxHdlIdentifierLength
                      : identifier.size() + 2 <= kMaxHdlIdentifierLength) {
            mForms[n] = freeBasic ? kBasic : kExtended;
            if (freeBasic)
                basicGiven[first] = true;
        } else {
            // Passing the list here makes the new form differ from every identifier; Spelling
            // later reads the cached form without the list.
            mForms[n] = IsVhdlBasicIdentifier(shortNames.Shortened(identifier, &identifiers)) ? kShortBasic
                                                                                               : kShortExtended;
        }
    }
}

std::string VhdlIdentifiers::Spelling(const IdentifierList& identifiers, ShortIdentifiers& shortNames,
                                      size_t n) const
{
    const std::string identifier = identifiers.Text(n);
    switch (mForms[n]) {
    case kBasic: return identifier;
    case kExtended: return Extended(identifier);
    case kShortBasic: return shortNames.Shortened(identifier);
    case kShortExtended: break;
    }
    return Extended(shortNames.Shortened(identifier));
}

bool IsVhdlDecimalMagnitude(uint32_t magnitude)
{
    return magnitude < kFirstRefusedDecimal || magnitude > kLastRefusedDecimal;
}

std::string VhdlIntegerText(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    // The unsigned negation gives INT32_MIN the magnitude 2147483648 without overflow.
    const uint32_t magnitude = value < 0 ? 0u - bits : bits;
    std::string text;
    // Refused magnitudes become a sign, "16#", AppendHex's digits and "#".
    if (IsVhdlDecimalMagnitude(magnitude)) {
        AppendDecimal(text, value);
        return text;
    }
    if (value < 0)
        text += '-';
    text += "16#";
    AppendHex(text, magnitude);
    text += '#';
    return text;
}

std::string VhdlCharOperand(std::string_view quoted)
{
    const unsigned code = QuotedCode(quoted);
    // Only 0x20 to 0x7E may stand as a VHDL character literal; a tab (9) gives "9", byte 0xFF
    // gives "-1".
    if (code < 0x20 || code > 0x7E)
        return SignedCharValue(code);
    std::string text = "chartoint(";
    text += quoted;
    text += ')';
    return text;
}

std::string VerilogCharOperand(std::string_view quoted)
{
    const unsigned code = QuotedCode(quoted);
    // Codes up to 0x7F, control characters included, give 8'd and the code ("'A'" gives "8'd65");
    // 0x80 gives "-128".
    if (code > 0x7F)
        return SignedCharValue(code);
    std::string text = "8'd";
    AppendDecimal(text, code);
    return text;
}

std::string VhdlCommentText(std::string_view text)
{
    return CommentText(text, kVhdlComments);
}

std::string VerilogCommentText(std::string_view text)
{
    return CommentText(text, kVerilogComments);
}
