/*
 * Reads the TESTMODE case of the instruction-store RTL text, VHDL or Verilog, and turns one
 * selected branch into a list of items. Each item is an address, an opcode and its operands, with
 * the comments around it. NormaliseBranch splits each line into code and comment and steps through
 * a small state machine: before the case, the outer TESTMODE case, the inner ADDRINT case, and
 * done. It collects every branch in one pass and then picks the one whose choice selects the
 * requested TESTMODE. ParseRhs, ParseOperand and ParseInteger decode each doins word. Problems are
 * recorded with line numbers instead of ending the read, and Canonical renders items back as text
 * so the two languages can be compared.
 */
#include "ProgramNormaliser.h"

#include "framework/Latin1.h"
#include "templates/TemplateRtl.h"

#include <cctype>
#include <regex>

namespace testprograms {
namespace {

// Only spaces and tabs are trimmed; a line of nothing else gives "".
std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Splits a line into its code and its comment (marker outside any quoted literal).
void SplitComment(const std::string& line, Language language, std::string& code,
                  std::string& comment, bool& hasComment)
{
    // The comment marker is "--" in VHDL and "//" in Verilog. Only Verilog double quotes are
    // tracked as strings, so a "//" inside a Verilog string stays code.
    const char marker = language == Language::Vhdl ? '-' : '/';
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (language == Language::Verilog && c == '"')
            inString = !inString;
        // A VHDL character literal such as '-' is skipped whole.
        if (language == Language::Vhdl && c == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
            // Jumping to the closing quote, and then past it with the loop's increment, keeps '-'
            // followed by another '-' from opening a comment.
            i += 2;
            continue;
        }
        if (!inString && c == marker && i + 1 < line.size() && line[i + 1] == marker) {
            // The first marker pair outside a string splits the line, and code and comment are
            // both trimmed.
            code = Trim(line.substr(0, i));
            comment = Trim(line.substr(i + 2));
            hasComment = true;
            return;
        }
    }
    code = Trim(line);
    comment.clear();
    // hasComment tells a comment-only line from a blank one, which the caller treats differently.
    hasComment = false;
}

// Underscores are skipped as digit separators, so "1_000" gives 1000. Digits not valid in the base
// are rejected, and values above 2^40 are refused before they can overflow. An empty string is
// rejected; signs are handled by the caller.
bool ParseInteger(const std::string& digits, int base, int64_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (char c : digits) {
        if (c == '_')
            continue;
        int d;
        if (std::isdigit(static_cast<unsigned char>(c)))
            d = c - '0';
        else if (std::isxdigit(static_cast<unsigned char>(c)))
            d = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        else
            return false;
        if (d >= base)
            return false;
        value = value * base + d;
        if (value > (int64_t(1) << 40))
            return false;
    }
    return true;
}

bool ParseOperand(const std::string& raw, Language language, Operand& operand)
{
    const std::string text = Trim(raw);
    // Resetting the operand first keeps fields from an earlier parse from leaking in; text keeps
    // the trimmed source form.
    operand = Operand();
    operand.text = text;
    static const std::regex kName("[A-Za-z_][A-Za-z0-9_]*");
    static const std::regex kDecimal("-?[0-9]+");
    static const std::regex kVhdlBased("([0-9]+)#([0-9A-Fa-f_]+)#");
    static const std::regex kVhdlChar("chartoint\\s*\\(\\s*'(.)'\\s*\\)");
    static const std::regex kVerilogSized("([0-9]+)'([hHdDbBoO])([0-9A-Fa-f_]+)");
    static const std::regex kVerilogChar("\"(.)\"");
    std::smatch m;
    // A plain decimal, optionally negative, is tried first in both languages: "-10" gives -10.
    if (std::regex_match(text, kDecimal)) {
        const bool negative = text[0] == '-';
        if (!ParseInteger(text.substr(negative ? 1 : 0), 10, operand.value))
            return false;
        if (negative)
            operand.value = -operand.value;
        return true;
    }
    if (language == Language::Vhdl) {
        if (std::regex_match(text, m, kVhdlBased)) {
            // A VHDL based literal such as 16#FF# gives 255 and is marked hex; bases outside 2 to
            // 16 are rejected.
            const int base = std::stoi(m[1]);
            operand.hex = base == 16;
            return base >= 2 && base <= 16 && ParseInteger(m[2], base, operand.value);
        }
        // chartoint('A') becomes a Character operand holding the byte value of A.
        if (std::regex_match(text, m, kVhdlChar)) {
            operand.kind = Operand::Kind::Character;
            operand.value = static_cast<unsigned char>(m.str(1)[0]);
            return true;
        }
    } else {
        // A Verilog sized literal such as 8'hFF gives width 8 and value 255.
        if (std::regex_match(text, m, kVerilogSized)) {
            const char radix = std::tolower(static_cast<unsigned char>(m.str(2)[0]));
            const int base = radix == 'h' ? 16 : radix == 'd' ? 10 : radix == 'o' ? 8 : 2;
            operand.hex = base == 16;
            operand.width = std::stoi(m[1]);
            if (!ParseInteger(m[3], base, operand.value) || operand.width < 1 || operand.width > 64)
                return false;
            // A literal wider than its size is truncated by the tools; never meant here.
            return operand.width >= 40 || operand.value < (int64_t(1) << operand.width);
        }
        // A one-character Verilog string such as "A" is a Character operand.
        if (std::regex_match(text, m, kVerilogChar)) {
            operand.kind = Operand::Kind::Character;
            operand.value = static_cast<unsigned char>(m.str(1)[0]);
            return true;
        }
    }
    // Opcodes, sense words, conditions and register names such as iADD, iNOTIF or INPUT0 end up
    // here.
    if (std::regex_match(text, kName)) {
        operand.kind = Operand::Kind::Name;
        operand.name = text;
        return true;
    }
    return false;
}

// Commas inside double quotes do not split. There is always at least one part, so an empty list
// gives one empty argument.
std::vector<std::string> SplitArguments(const std::string& list)
{
    std::vector<std::string> parts;
    std::string current;
    bool inString = false;
    for (char c : list) {
        if (c == '"')
            inString = !inString;
        if (c == ',' && !inString) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Nop is only the bare iNOP word, which the caller needs to tell a NOP fill from another fill
// word.
enum class Rhs { Word, Nop, DontCare, Bad };

// The right-hand side of "INS <= ...": a doins call, or the don't-care word.
Rhs ParseRhs(const std::string& rhs, Language language, Item& item, std::string& why)
{
    static const std::regex kVhdlDontCare("\\(\\s*others\\s*=>\\s*'-'\\s*\\)");
    static const std::regex kVerilogDontCare("\\{\\s*58\\s*\\{\\s*1'bx\\s*\\}\\s*\\}");
    static const std::regex kVhdlCall("doins\\s*\\((.*)\\)");
    static const std::regex kVerilogCall("doins([1-5])\\s*\\((.*)\\)");
    std::smatch m;
    // The don't-care word is (others => '-') in VHDL and the replicated 1'bx word in Verilog.
    if (std::regex_match(rhs, language == Language::Vhdl ? kVhdlDontCare : kVerilogDontCare))
        return Rhs::DontCare;
    std::string arguments;
    int digit = 0;
    // VHDL's doins takes any count of arguments; Verilog's doinsN names its count.
    if (language == Language::Vhdl && std::regex_match(rhs, m, kVhdlCall)) {
        arguments = m[1];
    } else if (language == Language::Verilog && std::regex_match(rhs, m, kVerilogCall)) {
        digit = std::stoi(m[1]);
        arguments = m[2];
    } else {
        why = "not a word: " + rhs;
        return Rhs::Bad;
    }
    const std::vector<std::string> parts = SplitArguments(arguments);
    // doins2(iADD, 1) passes this check; doins3(iADD, 1) is Bad.
    if (digit != 0 && digit != int(parts.size())) {
        why = "doins" + std::to_string(digit) + " with " + std::to_string(parts.size()) +
              " arguments";
        return Rhs::Bad;
    }
    if (parts.size() > 5) {
        why = "more than five arguments";
        return Rhs::Bad;
    }
    // The first argument must be a name and becomes the opcode; the rest become operands. doins()
    // gives one empty argument, which fails to parse and makes the word Bad.
    for (size_t i = 0; i < parts.size(); ++i) {
        Operand operand;
        if (!ParseOperand(parts[i], language, operand)) {
            why = "unreadable operand \"" + Trim(parts[i]) + "\"";
            return Rhs::Bad;
        }
        if (i == 0) {
            if (operand.kind != Operand::Kind::Name) {
                why = "opcode is not a name: " + operand.text;
                return Rhs::Bad;
            }
            item.opcode = operand.name;
        } else {
            item.operands.push_back(operand);
        }
    }
    return item.opcode == "iNOP" && item.operands.empty() ? Rhs::Nop : Rhs::Word;
}

// Choices of the TESTMODE case: does `choice` select `testmode`? "others"/"default" is
// decided by the caller (it selects only what no other choice selects).
bool ChoiceSelects(const std::string& choice, Language language, int testmode, bool& valid)
{
    // Only VHDL has inclusive ranges: "20 to 31" selects 20 and 31.
    static const std::regex kRange("([0-9]+)\\s+to\\s+([0-9]+)");
    static const std::regex kNumber("[0-9]+");
    std::smatch m;
    valid = true;
    if (language == Language::Vhdl && std::regex_match(choice, m, kRange))
        return testmode >= std::stoi(m[1]) && testmode <= std::stoi(m[2]);
    bool selects = false;
    // A list such as "2, 3" selects either value; any part that is not a plain decimal makes the
    // choice invalid and selects nothing.
    for (const std::string& part : SplitArguments(choice)) {
        const std::string value = Trim(part);
        if (!std::regex_match(value, kNumber)) {
            valid = false;
            return false;
        }
        selects = selects || std::stoi(value) == testmode;
    }
    return selects;
}

struct Reader
{
    Language language;
    int testmode;
    Branch result;
};

} // namespace

const char* LanguageName(Language language)
{
    return language == Language::Vhdl ? "VHDL" : "Verilog";
}

std::string StoreText(Language language)
{
    // The template chosen by language is converted to Latin-1 for byte-wise parsing.
    return WxToLatin1(TemplateRtlText(language == Language::Vhdl ? kTemplateVhdlInstructions
                                                                 : kTemplateVerilogInstructions));
}

std::string Operand::Canonical() const
{
    // Numbers come out in decimal whatever radix the source used, so 16#0A# and 8'h0A both give
    // "10"; this text is what LanguageDifferences lists.
    switch (kind) {
    case Kind::Name: return name;
    case Kind::Character: return std::string("'") + char(value) + "'";
    case Kind::Number: break;
    }
    return std::to_string(value);
}

std::string Item::Canonical() const
{
    // Operands follow the opcode, each after one space, for example "iJUMP iNOTIF ZERO 254".
    std::string text = opcode;
    for (const Operand& operand : operands)
        text += " " + operand.Canonical();
    return text;
}

// This is a linear search: with duplicate addresses the first item wins, and a missing address
// returns nullptr.
const Item* Branch::Find(long address) const
{
    for (const Item& item : items)
        if (item.address == address)
            return &item;
    return nullptr;
}

Branch NormaliseBranch(const std::string& text, Language language, int testmode)
{
    const bool vhdl = language == Language::Vhdl;
    static const std::regex kVhdlOuterCase("case\\s+TESTMODE\\s+is");
    static const std::regex kVerilogOuterCase("case\\s*\\(\\s*TESTMODE\\s*\\)");
    static const std::regex kVhdlInnerCase("case\\s+ADDRINT\\s+is");
    static const std::regex kVerilogInnerCase("case\\s*\\(\\s*ADDRINT\\s*\\)");
    static const std::regex kVhdlChoice("when\\s+(.+?)\\s*=>");
    static const std::regex kVerilogChoice("(default|[0-9][0-9 ,]*?)\\s*:");
    static const std::regex kVhdlItem("when\\s+(\\S+?)\\s*=>\\s*INS\\s*<=\\s*(.+?)\\s*;");
    static const std::regex kVerilogItem("(default|[0-9]+)\\s*:\\s*INS\\s*<=\\s*(.+?)\\s*;");

    // Every branch of the outer case, read in one pass; the wanted one is chosen after.
    std::vector<Branch> branches;
    // Comment-only lines wait here until a choice, an inner case, an item, a blank line or the end
    // of an inner case claims them.
    std::vector<std::string> pending; // comment lines not yet given to anything
    enum class State { BeforeCase, Outer, Inner, Done } state = State::BeforeCase;
    // The pointer is set again right after each emplace_back, because the vector's growth can move
    // earlier branches.
    Branch* branch = nullptr;
    // Before the first choice, problems land here and are later appended to the result.
    Branch orphan; // collects problems outside any branch

    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size() && state != State::Done) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline; start then moves past the end and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        std::string code, comment;
        bool hasComment;
        SplitComment(line, language, code, comment, hasComment);
        Branch& target = branch ? *branch : orphan;
        auto problem = [&](const std::string& what) {
            target.problems.push_back("line " + std::to_string(lineNumber) + ": " + what);
        };
        std::smatch m;

        // Lines before the outer case, comments included, are ignored.
        if (state == State::BeforeCase) {
            if (std::regex_match(code, vhdl ? kVhdlOuterCase : kVerilogOuterCase))
                state = State::Outer;
            continue;
        }
        if (code.empty()) {
            if (hasComment) {
                // In the inner case a blank line does not flush pending comments, so they stay
                // with the next item.
                pending.push_back(comment);
            } else if (state == State::Outer) {
                // A blank line parts the comments above a choice from what went before.
                if (branch)
                    branch->commentsAfter.insert(branch->commentsAfter.end(), pending.begin(),
                                                 pending.end());
                pending.clear();
            }
            continue;
        }
        if (state == State::Outer) {
            // Reading stops at the outer case's end, and anything after it is never looked at.
            if (code == (vhdl ? "end case;" : "endcase")) {
                state = State::Done;
            } else if (std::regex_match(code, m, vhdl ? kVhdlChoice : kVerilogChoice)) {
                branches.emplace_back();
                branch = &branches.back();
                branch->choice = Trim(m[1]);
                branch->choiceComment = comment;
                branch->commentsBefore = pending;
                pending.clear();
            } else if (std::regex_match(code, vhdl ? kVhdlInnerCase : kVerilogInnerCase)) {
                if (branch) {
                    branch->commentsOpening.insert(branch->commentsOpening.end(), pending.begin(),
                                                   pending.end());
                    pending.clear();
                }
                state = State::Inner;
            } else if (!vhdl && (code == "begin" || code == "end")) {
                // The branch's block; its comments stay pending for what follows.
            } else {
                problem("unexpected \"" + code + "\"");
            }
            continue;
        }
        // Inner case over ADDRINT.
        if (code == (vhdl ? "end case;" : "endcase")) {
            // The branch stays current: the user block holds a second, inserted case.
            if (branch)
                branch->commentsAfter.insert(branch->commentsAfter.end(), pending.begin(),
                                             pending.end());
            pending.clear();
            state = State::Outer;
            continue;
        }
        if (!branch) {
            problem("address case outside a branch");
            continue;
        }
        if (!std::regex_match(code, m, vhdl ? kVhdlItem : kVerilogItem)) {
            problem("unreadable item \"" + code + "\"");
            continue;
        }
        Item item;
        item.line = lineNumber;
        item.comment = comment;
        item.commentsBefore = pending;
        pending.clear();
        std::string why;
        const Rhs rhs = ParseRhs(m[2], language, item, why);
        if (rhs == Rhs::Bad) {
            problem(why);
            continue;
        }
        const std::string choice = m[1];
        // Each others or default item is the branch's fill. A second one is flagged but still
        // replaces the first, and the comments above the fill become commentsAfter.
        if (choice == "others" || choice == "default") {
            if (branch->fill != Fill::None)
                problem("second fill");
            branch->fill = rhs == Rhs::Nop ? Fill::Nop : rhs == Rhs::DontCare ? Fill::DontCare
                                                                                : Fill::Other;
            branch->fillText = code;
            branch->commentsAfter = item.commentsBefore;
            continue;
        }
        // The don't-care word is accepted only as a fill.
        if (rhs == Rhs::DontCare) {
            problem("don't-care word at a listed address");
            continue;
        }
        // An item after the fill is flagged but still kept.
        if (branch->fill != Fill::None)
            problem("item after the fill");
        int64_t address;
        if (!ParseInteger(choice, 10, address)) {
            problem("address \"" + choice + "\" is not a decimal number");
            continue;
        }
        item.address = long(address);
        branch->items.push_back(item);
    }

    // The wanted branch: the one whose values select it, else the closing choice.
    const std::string closing = vhdl ? "others" : "default";
    Branch* chosen = nullptr;
    // An explicit choice that selects TESTMODE replaces a closing choice seen earlier, while later
    // matches are flagged on the first match. The closing choice is therefore used only when
    // nothing else selects.
    for (Branch& candidate : branches) {
        bool valid;
        if (candidate.choice == closing) {
            if (!chosen)
                chosen = &candidate;
        } else if (ChoiceSelects(candidate.choice, language, testmode, valid)) {
            if (chosen && chosen->choice != closing)
                chosen->problems.push_back("TESTMODE " + std::to_string(testmode) +
                                           " also selected by \"" + candidate.choice + "\"");
            else
                chosen = &candidate;
        } else if (!valid) {
            // An unreadable choice is reported even when it is not needed.
            orphan.problems.push_back("unreadable TESTMODE choice \"" + candidate.choice + "\"");
        }
    }
    Branch result;
    if (chosen) {
        result = *chosen;
        // found is set only when some branch was chosen; otherwise the result carries only the
        // problems.
        result.found = true;
    }
    if (state != State::Done)
        orphan.problems.push_back("TESTMODE case not found or not closed");
    // Problems from outside any branch are appended to the result, so the caller sees every
    // problem in one list.
    result.problems.insert(result.problems.end(), orphan.problems.begin(), orphan.problems.end());
    return result;
}

} // namespace testprograms
