// The lines particular to each item family: the control in the layout and its re-tie, the
// range check, the HDL parameter terms, the setter, the shuttle transfers, the declarations
// and defaults, and the entry lists of choices and radio groups.

#include "tools/pagegen/GenInterface.h"

#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/PageItem.h"
#include "tools/pagegen/Yaml.h"

#include <cstdlib>
#include <wx/log.h>

namespace {

// The multi-column group a visible item asks for: the type named exactly gets mExact
// columns, every other type of the family mOther. kNoGroup: the control goes wherever the
// layout stands. Families missing here never ask.
constexpr int kNoGroup = 0;
const struct
{
    ItemFamily mFamily;
    const char* mExactType;
    int mExact;
    int mOther;
} kColumnRules[] = {
    {ItemFamily::Number, "Number", 3, 5},
    {ItemFamily::String, "String", 3, 5},
    {ItemFamily::Tickbox, "TickboxInline", kNoGroup, 2},
    {ItemFamily::Choice, "ChoiceInline", kNoGroup, 3},
    {ItemFamily::Radio, "RadioInline", kNoGroup, 3},
};

int ColumnsWanted(const std::string& type)
{
    const ItemFamily family = FamilyOf(type);
    for (const auto& rule : kColumnRules)
        if (rule.mFamily == family)
            return type == rule.mExactType ? rule.mExact : rule.mOther;
    return kNoGroup;
}

// How a choice or radio group stands for its value in the HDL texts and the shuttle:
// plain by its entry text, enum by the value written before the entry's last colon (str:
// that value as a quoted string), iota by its index.
struct ChoiceKind
{
    bool mbEnum;
    bool mbStr;
    bool mbIota;
};

ChoiceKind KindOf(const std::string& type, const std::string& family)
{
    const bool str = StartsWith(type, family + "Str");
    return {str || StartsWith(type, family + "Enum"), str, StartsWith(type, family + "Iota")};
}

std::string Or(const std::string& value, const char* fallback)
{
    return value.empty() ? fallback : value;
}

std::string TransferInt(const std::string& quoted, const std::string& member,
                        const std::string& fallback)
{
    return FormatBytes("S.TransferInt(   %-20s, %-25s, %-10s);", {quoted, member, fallback});
}

// One term of the page's HDL parameter texts: format names the parameter with %s, padded
// to 20 bytes; its own conversions are written %%.
std::string HdlTerm(const char* format, const std::string& name, const std::string& args)
{
    const std::string text = FormatBytes(format, {EscapePercent(FormatBytes("%-20s", {name}))});
    return FormatBytes("   wxString::Format(%s,%s)+", {CppLiteral(text), args});
}

// The message of a range check, as a literal.
std::string RangeMessage(const PageItem& item, const std::string& low, const std::string& high)
{
    return CppLiteral(FormatBytes("'%s' must be between %s and %s", {item.mPrompt, low, high}));
}

// The decimal integer that text is, with an optional sign (clamped to the range of long);
// false when it is anything else.
bool ReadDecimal(const std::string& text, long& value)
{
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (sign == text.size() || text.find_first_not_of("0123456789", sign) != std::string::npos)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

} // namespace

void GenInterface::ReTie()
{
    AddLine(mSections.msAcceptChange, "   " + msLastLine);
    AddLine(mSections.msAcceptChange, "   break;");
}

void GenInterface::Register(const PageItem& item)
{
    AddLine(mSections.msParams, FormatBytes("mParamNames.Add( %s );mParamIds.Add( id%s );",
                                            {CppLiteral(item.mId), item.mId}));
}

void GenInterface::Declare(std::string& section, const char* type, const std::string& member)
{
    AddLine(section, FormatBytes("%s %s;", {type, member}));
    mCheck.Declare(member);
}

void GenInterface::AppendBlock(std::string& block, const PageItem& item)
{
    WrapCondition(block, item.Key(ItemKey::Cond));
    mSections.msPopEx += block;
}

// The integer terms of the page's Verilog parameter text and VHDL constant text.
void GenInterface::AddIntTerms(const std::string& name, const std::string& value)
{
    AddLine(mSections.msVerilogGenerics, HdlTerm("  parameter %s = %%d;\n", name, value));
    AddLine(mSections.msVhdlGenerics, HdlTerm("  constant %s : integer := %%d;\n", name, value));
}

void GenInterface::AddSetter(const PageItem& item, const std::string& member,
                             const std::string& value)
{
    AddLine(mSections.msValueSetters,
            FormatBytes("if( Name == %-20s ) {%25s = %s;}", {item.mQuoted, member, value}));
}

void GenInterface::AddBlankUnits()
{
    AddLine(mSections.msPopEx, "S.AddUnits(\" \");");
    AddLine(mSections.msPopEx, "S.AddUnits(\" \");");
}

void GenInterface::DoNumber(const PageItem& item)
{
    // A shared name puts the value in another item's member: the page ties, checks, sets,
    // hands on and transfers that one, for the item has none of its own.
    const std::string member = "mi" + item.mMember;
    const std::string& units = item.Key(ItemKey::Units);
    const std::string& scale = item.Key(ItemKey::Scale);
    const std::string prompt = CppLiteral(item.mPrompt + " :");
    std::string& popEx = mSections.msPopEx;
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        AddLine(popEx,
                scale.empty()
                    ? FormatBytes("S.Id( id%s ).TieTextBox( %s, %s );",
                                  {item.mId, prompt, member})
                    : FormatBytes("S.Id( id%s ).TieTextBox( %s, %s, 0, %s );",
                                  {item.mId, prompt, member, scale}));
        ReTie();
        if (units.empty()) {
            AddLine(popEx, "S.AddValidation( 0 );");
        } else {
            AddLine(popEx, "S.StartHorizontalLay( wxALIGN_LEFT, 0 );");
            AddLine(popEx, FormatBytes("S.AddUnits(%s);", {CppLiteral(units)}));
            AddLine(popEx, "S.AddValidation( 0 );");
            AddLine(popEx, "S.EndHorizontalLay();");
            // The units row keeps the group open for the rest of the box.
            miColumns = kColumnsKeptOpen;
        }
        if (item.mType == "NumberBlank")
            AddBlankUnits();
        if (!item.mLow.empty())
            AddLine(mSections.msValidations,
                    FormatBytes("SetValidation( (%s<=%s) && (%s<=%s), id%s, %s);",
                                {item.mLow, member, member, item.mHigh, item.mId,
                                 RangeMessage(item, FormatThousands(item.mLow),
                                              FormatThousands(item.mHigh))}));
    }
    AddIntTerms(item.mName, member);
    AddSetter(item, member, "atoi( Value.c_str() )");
    if (item.mbExchanged) {
        const std::string transfer = TransferInt(item.mQuoted, member, Or(item.mDefault, "0"));
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    if (item.mbShared) {
        mCheck.UseShared(item, member);
    } else {
        Declare(mSections.msVarDeclares, "int", member);
        AddLine(mSections.msVarInits, FormatBytes("%-25s= %s;", {member, Or(item.mDefault, "0")}));
    }
}

void GenInterface::DoString(const PageItem& item)
{
    const std::string member = "ms" + item.mId;
    std::string& popEx = mSections.msPopEx;
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        AddLine(popEx, FormatBytes("S.Id( id%s ).TieTextBox( %s, %s );",
                                   {item.mId, CppLiteral(item.mPrompt + " :"), member}));
        ReTie();
        AddLine(popEx, "S.AddValidation( 0 );");
        if (item.mType == "StringBlank")
            AddBlankUnits();
        // Kept as a comment: a string's range is only a hint for whoever edits the page.
        AddLine(mSections.msValidations,
                FormatBytes("//SetValidation( (%s<=%s) && (%s<=%s), id%s, %s);",
                            {item.mLow, member, member, item.mHigh, item.mId,
                             RangeMessage(item, item.mLow, item.mHigh)}));
    }
    AddLine(mSections.msVerilogGenerics,
            HdlTerm("  parameter %s = \"%%s\";\n", item.mName, member + ".c_str()"));
    // The length goes in as an int: %d with a size_t trips the toolkit's argument check
    // wherever size_t is wider than int.
    AddLine(mSections.msVhdlGenerics,
            HdlTerm("  constant %s : string( 1 to %%-2d ) := \"%%s\";\n", item.mName,
                    "(int)" + member + ".Length(), " + member + ".c_str()"));
    AddSetter(item, member, "Value.c_str()");
    if (item.mbExchanged) {
        const std::string transfer =
            FormatBytes("S.TransferString(%-20s, %-25s, %s);",
                        {item.mQuoted, member, CppLiteral(FormatBytes("%-10s", {item.mDefault}))});
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    Declare(mSections.msVarDeclares, "wxString", member);
    AddLine(mSections.msVarInits,
            FormatBytes("%-25s= %s;", {member, CppLiteral(Or(item.mDefault, "0"))}));
}

void GenInterface::DoTickbox(const PageItem& item, bool bit)
{
    // A shared name: as for numbers, everything goes through the other item's member.
    const std::string member = "mb" + item.mMember;
    if (item.mbVisible) {
        if (!bit)
            EnsureColumns(ColumnsWanted(item.mType));
        std::string block;
        // A tick bit is a bare check box: no label, no validation mark.
        const std::string tie = FormatBytes("S.Id( id%s ).Tie%sCheckBox( %s, %s );",
                                            {item.mId, item.mAnti,
                                             CppLiteral(bit ? "" : item.mPrompt), member});
        AddLine(block, tie);
        // A click replaces a value from outside that was none of the box's texts.
        AddLine(mSections.msAcceptChange, "   " + tie);
        AddLine(mSections.msAcceptChange,
                FormatBytes("   mUnlistedChoices.Forget( %s );", {item.mQuoted}));
        AddLine(mSections.msAcceptChange, "   break;");
        if (!bit) {
            AddLine(block, "S.AddValidation( 0 );");
            const std::string problem =
                FormatBytes("mUnlistedChoices.TickProblem( %s )", {item.mQuoted});
            AddLine(mSections.msValidations,
                    FormatBytes("SetValidation( %s.empty(), id%s, %s );",
                                {problem, item.mId, problem}));
        }
        AppendBlock(block, item);
    }
    AddIntTerms(item.mName, member + " ? 1:0");
    // Read as its exchange reads it: "true" and "1" tick it, "false" and "0" do not.
    AddSetter(item, member, FormatBytes("mUnlistedChoices.StoreTick( %s, Value )", {item.mQuoted}));
    if (item.mbExchanged) {
        const std::string transfer =
            FormatBytes("mUnlistedChoices.TransferTick( S, %-20s, %-25s, %-10s );",
                        {item.mQuoted, member, Or(item.mDefault, "false")});
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    if (item.mbShared) {
        mCheck.UseShared(item, member);
    } else {
        Declare(mSections.msVarDeclares, "bool", member);
        AddLine(mSections.msVarInits,
                FormatBytes("%-25s= %s;", {member, Or(item.mDefault, "false")}));
    }
}

std::vector<ChoiceEntry> GenInterface::ReadEntries(Yaml& reader, bool isEnum)
{
    std::vector<ChoiceEntry> entries;
    reader.Indent(+1);
    while (reader.HasChild()) {
        std::string line;
        reader.NextLine(line);
        const int number = reader.LastReadLineNumber();
        const size_t colon = line.rfind(':');
        if (isEnum && colon != std::string::npos)
            entries.push_back({line.substr(0, colon), line.substr(colon + 1), number});
        else
            entries.push_back({"", line, number});
    }
    reader.Indent(-1);
    return entries;
}

void GenInterface::AddChoiceLists(const PageItem& item, bool isEnum,
                                  const std::vector<ChoiceEntry>& entries)
{
    const std::string& x = item.mId;
    for (const ChoiceEntry& entry : entries)
        AddLine(mSections.msChoiceInits,
                isEnum ? FormatBytes("m%sEnumValues.Add( %s );m%sChoices.Add( %s );",
                                     {x, CppLiteral(entry.mValue), x, CppLiteral(entry.mText)})
                       : FormatBytes("m%sChoices.Add( %s );", {x, CppLiteral(entry.mText)}));
    if (isEnum)
        Declare(mSections.msChoiceDeclares, "wxArrayString", "m" + x + "EnumValues");
    Declare(mSections.msChoiceDeclares, "wxArrayString", "m" + x + "Choices");
}

std::string GenInterface::ChoiceDefault(const PageItem& item,
                                        const std::vector<ChoiceEntry>& entries, bool indexed)
{
    // A default that names an entry becomes its index (the last entry of that text);
    // one that names none stays as written, so an index written as a number stays that.
    int named = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].mText == item.mDefault)
            named = int(i);
    const bool hasDefault = !item.mDefault.empty();
    const std::string selection =
        !hasDefault ? "0" : named >= 0 ? std::to_string(named) : item.mDefault;

    long index = 0;
    const int line = hasDefault ? item.DefaultLine() : item.mPlaces.mType;
    if (!ReadDecimal(selection, index))
        mCheck.Warn(line, FormatBytes("the default \"%s\" of \"%s\" names none of its entries",
                                      {item.mDefault, item.mName}));
    else if (indexed && entries.empty())
        mCheck.Warn(line, FormatBytes("\"%s\" has no entries to choose from", {item.mName}));
    else if (indexed && (index < 0 || index >= long(entries.size())))
        mCheck.Warn(line, FormatBytes("the default %s of \"%s\" is outside its %i entries",
                                      {selection, item.mName, int(entries.size())}));
    return selection;
}

void GenInterface::DoChoice(Yaml& reader, const PageItem& item, bool radio)
{
    const std::string& x = item.mId;
    const ChoiceKind kind = KindOf(item.mType, radio ? "Radio" : "Choice");
    const std::string list = "m" + x + (kind.mbEnum ? "EnumValues" : "Choices");
    // The entries of a hidden item are read as well: its default may name one, and unless
    // the item stands for its index, its HDL terms and transfers look the value up in them.
    const std::vector<ChoiceEntry> entries = ReadEntries(reader, kind.mbEnum);
    const std::string ChoiceEntry::*entryValue =
        kind.mbIota ? nullptr : kind.mbEnum ? &ChoiceEntry::mValue : &ChoiceEntry::mText;
    mCheck.CheckEntries(item, entries, entryValue);
    // What a value from outside must be exactly: an entry of the list, or an index.
    const std::string values =
        kind.mbIota ? FormatBytes("ChoiceValues::Indexes( %i )", {int(entries.size())}) : list;
    const bool lists = item.mbVisible || !kind.mbIota;
    const std::string fallback = ChoiceDefault(item, entries, lists);
    if (lists)
        AddChoiceLists(item, kind.mbEnum, entries);
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        std::string block;
        if (radio) {
            AddLine(block, FormatBytes("S.Id( id%s ).StartRadioButtonGroup( mi%s );",
                                       {x, item.mMember}));
            for (int k = 0; k < int(entries.size()); ++k) {
                AddLine(mSections.msIds, FormatBytes("id%s_%i,", {x, k}));
                AddLine(block, FormatBytes("S.Id( id%s_%i ).TieRadioButton( %s, %i);",
                                           {x, k, CppLiteral(entries[size_t(k)].mText), k}));
            }
            AddLine(block, "S.EndRadioButtonGroup();");
            // A click sends the button's own id, so every button's id leads to the group's
            // case, which ties the whole group again. The copy goes in as a block (one more
            // indent on its first line), not as one added line.
            for (int k = 0; k < int(entries.size()); ++k)
                AddLine(mSections.msAcceptChange, FormatBytes("case id%s_%i:", {x, k}));
            mSections.msAcceptChange += "   " + block + "\n";
            AddLine(mSections.msAcceptChange, "   break;");
        } else {
            AddLine(block,
                    FormatBytes("S.Id( id%s ).TieChoice(  %s, mi%s, &m%sChoices );",
                                {x, CppLiteral(item.mPrompt + " :"), item.mMember, item.mMember}));
            ReTie();
            if (item.mbShared)
                mCheck.UseShared(item, "m" + item.mMember + "Choices");
        }
        AddLine(block, "S.AddValidation( 0 );");
        AppendBlock(block, item);
        if (item.mbShared)
            mCheck.UseShared(item, "mi" + item.mMember);
        Declare(mSections.msVarDeclares, "int", "mid" + x);
        AddLine(mSections.msVarDeriv,
                FormatBytes("mid%s = TranslateInt( mi%s, %s );", {x, x, list}));
    } else {
        wxLogTrace(kTraceMask, "Constant choice");
    }

    // A value that matched no entry is kept as it came (mUnlistedChoices): the texts, the
    // exchange and the setter go through it, and the mark names it.
    const std::string unlisted =
        FormatBytes("( %s, mi%s, %s )", {item.mQuoted, x, values});
    if (item.mbVisible && !entries.empty()) {
        // A radio group's mark follows its last button and takes that button's id.
        const std::string markId =
            radio ? FormatBytes("id%s_%i", {x, int(entries.size()) - 1}) : "id" + x;
        AddLine(mSections.msValidations,
                FormatBytes("SetValidation( mUnlistedChoices.Problem%s.empty(), %s, "
                            "mUnlistedChoices.Problem%s );",
                            {unlisted, markId, unlisted}));
    }
    if (kind.mbStr) {
        const std::string value = "mUnlistedChoices.Text" + unlisted;
        AddLine(mSections.msVerilogGenerics,
                HdlTerm("  parameter %s = \"%%s\";\n", item.mName, value + ".c_str() "));
        // The length as an int, as for strings.
        AddLine(mSections.msVhdlGenerics,
                HdlTerm("  constant %s : string( 1 to %%d ) := \"%%s\";\n", item.mName,
                        "(int)" + value + ".Length(), " + value + ".c_str() "));
    } else {
        const std::string value = "mUnlistedChoices.Text" + unlisted + ".c_str() ";
        AddLine(mSections.msVerilogGenerics, HdlTerm("  parameter %s = %%s;\n", item.mName, value));
        AddLine(mSections.msVhdlGenerics,
                HdlTerm("  constant %s : integer := %%s;\n", item.mName, value));
    }
    Declare(mSections.msVarDeclares, "int", "mi" + x);
    // Each reads its value in the form its exchange writes it: the entry's value.
    AddSetter(item, "mi" + x,
              FormatBytes("mUnlistedChoices.Store( %s, Value, %s )", {item.mQuoted, values}));
    if (item.mbExchanged) {
        AddLine(mSections.msShuttleExchanges,
                FormatBytes("mUnlistedChoices.Transfer( S, %-20s, %-25s, %-10s, %s );",
                            {item.mQuoted, "mi" + x, fallback, values}));
        // Enumerated and counted choices also hand on the number they stand for.
        if (kind.mbEnum || kind.mbIota)
            AddLine(mSections.msShuttleExchangesDerived,
                    TransferInt(item.mQuoted, (item.mbVisible ? "mid" : "mi") + x, fallback));
        Register(item);
    }
    if (!item.mbShared)
        AddLine(mSections.msVarInits, FormatBytes("%-25s= %s;", {"mi" + x, fallback}));
}

void GenInterface::DoButton(const PageItem& item)
{
    if (!item.mbVisible)
        return;
    const std::string& x = item.mId;
    const std::string label = CppLiteral(item.mPrompt);
    // The file-finder form stays as a comment for pages that want one.
    AddLine(mSections.msPopEx, FormatBytes("//S.Id( id%s ).TieFindFile(  %s, ms%s );",
                                           {x, label, item.mMember}));
    AddLine(mSections.msPopEx, FormatBytes("S.Id( id%s ).AddButton(  %s);", {x, label}));
    ReTie();
    if (item.mbShared)
        return;
    Declare(mSections.msVarDeclares, "wxString", "ms" + item.mMember);
    AddLine(mSections.msVarInits, FormatBytes("ms%s=\"\";", {item.mMember}));
    const std::string& function = item.mArgument;
    if (!IsIdentifier(function)) {
        // No call can be written: the button stays, without a handler.
        mCheck.Warn(item.mPlaces.mType,
                    function.empty()
                        ? FormatBytes("button \"%s\" names no function to call; it gets no "
                                      "handler",
                                      {item.mName})
                        : FormatBytes("button \"%s\": \"%s\" is no function name; it gets no "
                                      "handler",
                                      {item.mName, function}));
        return;
    }
    AddLine(mSections.msDispatch,
            FormatBytes("EVT_BUTTON(id%s, TemplatePage::Do%s)", {x, item.mMember}));
    AddLine(mSections.msFunctionDeclares,
            FormatBytes("void Do%s( wxCommandEvent & Evt );", {x}));
    AddLine(mSections.msFunctionDefs,
            FormatBytes("\nextern void %s();\nvoid TemplatePage::Do%s( wxCommandEvent & Evt )\n"
                        "{\n   %s();\n}\n",
                        {function, x, function}));
}

void GenInterface::DoText(const PageItem& item)
{
    if (!item.mbVisible) {
        AddLine(mSections.msPopEx, FormatBytes("S.AddFixedText(  %s);", {CppLiteral(item.mName)}));
        return;
    }
    // The prompt also names the command-line parameter whose value is shown.
    AddLine(mSections.msPopEx, FormatBytes("S.Id( id%s ).AddPrompt(  %s);",
                                           {item.mId, CppLiteral(item.mPrompt + " :")}));
    AddLine(mSections.msPopEx, FormatBytes("S.AddFixedText(  CommandLine::Param(%s));",
                                           {CppLiteral(item.mPrompt)}));
    AddLine(mSections.msAcceptChange, "   ");
    AddLine(mSections.msAcceptChange, "   break;");
    AddLine(mSections.msPopEx, "S.AddValidation( 0 );");
}
