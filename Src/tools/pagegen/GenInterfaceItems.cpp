// The lines particular to each item family: the control in the layout and its re-tie, the
// range check, the HDL parameter terms, the setter, the shuttle transfers, the declarations
// and defaults, and the entry lists of choices and radio groups.

#include "tools/pagegen/GenInterface.h"

#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/PageItem.h"
#include "tools/pagegen/Yaml.h"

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

} // namespace

void GenInterface::ReTie()
{
    AddLine(mSections.msAcceptChange, "   " + msLastLine);
    AddLine(mSections.msAcceptChange, "   break;");
}

void GenInterface::Register(const PageItem& item)
{
    AddLine(mSections.msParams, FormatBytes("mParamNames.Add( \"%s\" );mParamIds.Add( id%s );",
                                            {item.mId, item.mId}));
}

void GenInterface::AppendBlock(std::string& block, const PageItem& item)
{
    WrapCondition(block, item.Key(ItemKey::Cond));
    mSections.msPopEx += block;
}

// The integer terms of the page's Verilog parameter text and VHDL constant text.
void GenInterface::AddIntTerms(const std::string& name, const std::string& value)
{
    AddLine(mSections.msVerilogGenerics,
            FormatBytes("   wxString::Format(\"  parameter %-20s = %%d;\\n\",%s)+", {name, value}));
    AddLine(mSections.msVhdlGenerics,
            FormatBytes("   wxString::Format(\"  constant %-20s : integer := %%d;\\n\",%s)+",
                        {name, value}));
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
    const std::string member = "mi" + item.mMember;
    const std::string& units = item.Key(ItemKey::Units);
    const std::string& scale = item.Key(ItemKey::Scale);
    std::string& popEx = mSections.msPopEx;
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        AddLine(popEx,
                scale.empty()
                    ? FormatBytes("S.Id( id%s ).TieTextBox( \"%s :\", %s );",
                                  {item.mId, item.mPrompt, member})
                    : FormatBytes("S.Id( id%s ).TieTextBox( \"%s :\", %s, 0, %s );",
                                  {item.mId, item.mPrompt, member, scale}));
        ReTie();
        if (units.empty()) {
            AddLine(popEx, "S.AddValidation( 0 );");
        } else {
            AddLine(popEx, "S.StartHorizontalLay( wxALIGN_LEFT, 0 );");
            AddLine(popEx, FormatBytes("S.AddUnits(\"%s\");", {units}));
            AddLine(popEx, "S.AddValidation( 0 );");
            AddLine(popEx, "S.EndHorizontalLay();");
            // The units row keeps the group open for the rest of the box.
            miColumns = kColumnsKeptOpen;
        }
        if (item.mType == "NumberBlank")
            AddBlankUnits();
        if (!item.mLow.empty())
            AddLine(mSections.msValidations,
                    FormatBytes("SetValidation( (%s<=%s) && (%s<=%s), id%s, \"'%s' must be "
                                "between %s and %s\");",
                                {item.mLow, member, member, item.mHigh, item.mId, item.mPrompt,
                                 FormatThousands(item.mLow), FormatThousands(item.mHigh)}));
    }
    AddIntTerms(item.mName, "mi" + item.mId);
    AddSetter(item, member, "atoi( Value.c_str() )");
    if (item.mbExchanged) {
        const std::string transfer = TransferInt(item.mQuoted, "mi" + item.mId,
                                                 Or(item.mDefault, "0"));
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    if (!item.mbShared) {
        AddLine(mSections.msVarDeclares, FormatBytes("int mi%s;", {item.mId}));
        AddLine(mSections.msVarInits, FormatBytes("%-25s= %s;", {member, Or(item.mDefault, "0")}));
    }
}

void GenInterface::DoString(const PageItem& item)
{
    const std::string member = "ms" + item.mId;
    std::string& popEx = mSections.msPopEx;
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        AddLine(popEx, FormatBytes("S.Id( id%s ).TieTextBox( \"%s :\", %s );",
                                   {item.mId, item.mPrompt, member}));
        ReTie();
        AddLine(popEx, "S.AddValidation( 0 );");
        if (item.mType == "StringBlank")
            AddBlankUnits();
        // Kept as a comment: a string's range is only a hint for whoever edits the page.
        AddLine(mSections.msValidations,
                FormatBytes("//SetValidation( (%s<=%s) && (%s<=%s), id%s, \"'%s' must be "
                            "between %s and %s\");",
                            {item.mLow, member, member, item.mHigh, item.mId, item.mPrompt,
                             item.mLow, item.mHigh}));
    }
    AddLine(mSections.msVerilogGenerics,
            FormatBytes("   wxString::Format(\"  parameter %-20s = \\\"%%s\\\";\\n\",ms%s.c_str())+",
                        {item.mName, item.mId}));
    // The length goes in as an int: %d with a size_t trips the toolkit's argument check
    // wherever size_t is wider than int.
    AddLine(mSections.msVhdlGenerics,
            FormatBytes("   wxString::Format(\"  constant %-20s : string( 1 to %%-2d ) := "
                        "\\\"%%s\\\";\\n\",(int)ms%s.Length(), ms%s.c_str())+",
                        {item.mName, item.mId, item.mId}));
    AddSetter(item, member, "Value.c_str()");
    if (item.mbExchanged) {
        const std::string transfer = FormatBytes("S.TransferString(%-20s, %-25s, \"%-10s\");",
                                                 {item.mQuoted, member, item.mDefault});
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    AddLine(mSections.msVarDeclares, FormatBytes("wxString ms%s;", {item.mId}));
    AddLine(mSections.msVarInits,
            FormatBytes("%-25s= \"%s\";", {member, Or(item.mDefault, "0")}));
}

void GenInterface::DoTickbox(const PageItem& item, bool bit)
{
    const std::string member = "mb" + item.mMember;
    if (item.mbVisible) {
        if (!bit)
            EnsureColumns(ColumnsWanted(item.mType));
        std::string block;
        // A tick bit is a bare check box: no label, no validation mark.
        AddLine(block, FormatBytes("S.Id( id%s ).Tie%sCheckBox( \"%s\", %s );",
                                   {item.mId, item.mAnti, bit ? "" : item.mPrompt, member}));
        ReTie();
        if (!bit)
            AddLine(block, "S.AddValidation( 0 );");
        AppendBlock(block, item);
    }
    AddIntTerms(item.mName, member + " ? 1:0");
    AddSetter(item, member, "(Value==\"true\")");
    if (item.mbExchanged) {
        const std::string transfer =
            FormatBytes("S.TransferBool(  %-20s, %-25s, %-10s);",
                        {item.mQuoted, "mb" + item.mId, Or(item.mDefault, "false")});
        AddLine(mSections.msShuttleExchanges, transfer);
        AddLine(mSections.msShuttleExchangesDerived, transfer);
        Register(item);
    }
    if (!item.mbShared) {
        AddLine(mSections.msVarDeclares, FormatBytes("bool mb%s;", {item.mMember}));
        AddLine(mSections.msVarInits,
                FormatBytes("%-25s= %s;", {member, Or(item.mDefault, "false")}));
    }
}

std::vector<std::string> GenInterface::ReadEntries(Yaml& reader, const PageItem& item,
                                                   bool isEnum, std::string& selection)
{
    selection = Or(item.mDefault, "0");
    std::vector<std::string> texts;
    reader.Indent(+1);
    for (int i = 0; reader.HasChild(); ++i) {
        std::string line;
        reader.NextLine(line);
        std::string value;
        std::string text = line;
        const size_t colon = line.rfind(':');
        if (isEnum && colon != std::string::npos) {
            value = line.substr(0, colon);
            text = line.substr(colon + 1);
        }
        if (text == item.mDefault)
            selection = std::to_string(i);
        AddLine(mSections.msChoiceInits,
                isEnum ? FormatBytes("m%sEnumValues.Add( \"%s\" );m%sChoices.Add( \"%s\" );",
                                     {item.mId, value, item.mId, text})
                       : FormatBytes("m%sChoices.Add( \"%s\" );", {item.mId, text}));
        texts.push_back(text);
    }
    reader.Indent(-1);
    return texts;
}

void GenInterface::DoChoice(Yaml& reader, const PageItem& item, bool radio)
{
    const std::string& x = item.mId;
    const ChoiceKind kind = KindOf(item.mType, radio ? "Radio" : "Choice");
    const std::string values = "m" + x + (kind.mbEnum ? "EnumValues" : "Choices");
    // A default that names an entry becomes its index; whether it counts as given is
    // decided before the entries are read.
    const bool hasDefault = !item.mDefault.empty();
    std::string selection = item.mDefault;
    if (item.mbVisible) {
        EnsureColumns(ColumnsWanted(item.mType));
        std::string block;
        if (radio) {
            const std::vector<std::string> texts = ReadEntries(reader, item, kind.mbEnum,
                                                               selection);
            AddLine(block, FormatBytes("S.Id( id%s ).StartRadioButtonGroup( mi%s );",
                                       {x, item.mMember}));
            for (int k = 0; k < int(texts.size()); ++k) {
                AddLine(mSections.msIds, FormatBytes("id%s_%i,", {x, k}));
                AddLine(block, FormatBytes("S.Id( %s ).TieRadioButton( \"%s\", %i);",
                                           {"id" + x + "_" + std::to_string(k),
                                            texts[size_t(k)], k}));
            }
            AddLine(block, "S.EndRadioButtonGroup();");
            // The whole group is tied again when any of its buttons changes; the copy goes
            // in as a block (one more indent on its first line), not as one added line.
            mSections.msAcceptChange += "   " + block + "\n";
            AddLine(mSections.msAcceptChange, "   break;");
        } else {
            AddLine(block, FormatBytes("S.Id( id%s ).TieChoice(  \"%s :\", mi%s, &m%sChoices );",
                                       {x, item.mPrompt, item.mMember, item.mMember}));
            ReTie();
            ReadEntries(reader, item, kind.mbEnum, selection);
        }
        AddLine(block, "S.AddValidation( 0 );");
        AppendBlock(block, item);
        if (kind.mbEnum)
            AddLine(mSections.msChoiceDeclares, FormatBytes("wxArrayString m%sEnumValues;", {x}));
        AddLine(mSections.msChoiceDeclares, FormatBytes("wxArrayString m%sChoices;", {x}));
        AddLine(mSections.msVarDeclares, FormatBytes("int mid%s;", {x}));
        AddLine(mSections.msVarDeriv,
                FormatBytes("mid%s = TranslateInt( mi%s, %s );", {x, x, values}));
    } else {
        wxLogTrace(kTraceMask, "Constant choice");
    }
    const std::string fallback = hasDefault ? selection : "0";

    if (kind.mbIota) {
        AddIntTerms(item.mName, "mi" + x);
    } else if (kind.mbStr) {
        AddLine(mSections.msVerilogGenerics,
                FormatBytes("   wxString::Format(\"  parameter %-20s = \\\"%%s\\\";\\n\","
                            "%s[mi%s].c_str() )+",
                            {item.mName, values, x}));
        // The length as an int, as for strings.
        AddLine(mSections.msVhdlGenerics,
                FormatBytes("   wxString::Format(\"  constant %-20s : string( 1 to %%d ) := "
                            "\\\"%%s\\\";\\n\",(int)%s[mi%s].Length(), %s[mi%s].c_str() )+",
                            {item.mName, values, x, values, x}));
    } else {
        AddLine(mSections.msVerilogGenerics,
                FormatBytes("   wxString::Format(\"  parameter %-20s = %%s;\\n\","
                            "%s[mi%s].c_str() )+",
                            {item.mName, values, x}));
        AddLine(mSections.msVhdlGenerics,
                FormatBytes("   wxString::Format(\"  constant %-20s : integer := %%s;\\n\","
                            "%s[mi%s].c_str() )+",
                            {item.mName, values, x}));
    }
    AddLine(mSections.msVarDeclares, FormatBytes("int mi%s;", {x}));
    AddSetter(item, "mi" + x, "atoi( Value.c_str() )");
    if (item.mbExchanged) {
        if (kind.mbIota)
            AddLine(mSections.msShuttleExchanges, TransferInt(item.mQuoted, "mi" + x, fallback));
        else
            AddLine(mSections.msShuttleExchanges,
                    FormatBytes("S.TransferEnum(  %-20s, %-25s, %-10s, %s );",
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
    // The file-finder form stays as a comment for pages that want one.
    AddLine(mSections.msPopEx, FormatBytes("//S.Id( id%s ).TieFindFile(  \"%s\", ms%s );",
                                           {x, item.mPrompt, item.mMember}));
    AddLine(mSections.msPopEx, FormatBytes("S.Id( id%s ).AddButton(  \"%s\");", {x, item.mPrompt}));
    ReTie();
    if (item.mbShared)
        return;
    AddLine(mSections.msVarDeclares, FormatBytes("wxString ms%s;", {item.mMember}));
    AddLine(mSections.msVarInits, FormatBytes("ms%s=\"\";", {item.mMember}));
    AddLine(mSections.msDispatch,
            FormatBytes("EVT_BUTTON(id%s, TemplatePage::Do%s)", {x, item.mMember}));
    AddLine(mSections.msFunctionDeclares,
            FormatBytes("void Do%s( wxCommandEvent & Evt );", {x}));
    AddLine(mSections.msFunctionDefs,
            FormatBytes("\nextern void %s();\nvoid TemplatePage::Do%s( wxCommandEvent & Evt )\n"
                        "{\n   %s();\n}\n",
                        {item.mArgument, x, item.mArgument}));
}

void GenInterface::DoText(const PageItem& item)
{
    if (!item.mbVisible) {
        AddLine(mSections.msPopEx, FormatBytes("S.AddFixedText(  \"%s\");", {item.mName}));
        return;
    }
    // The prompt also names the command-line parameter whose value is shown.
    AddLine(mSections.msPopEx,
            FormatBytes("S.Id( id%s ).AddPrompt(  \"%s :\");", {item.mId, item.mPrompt}));
    AddLine(mSections.msPopEx,
            FormatBytes("S.AddFixedText(  CommandLine::Param(\"%s\"));", {item.mPrompt}));
    AddLine(mSections.msAcceptChange, "   ");
    AddLine(mSections.msAcceptChange, "   break;");
    AddLine(mSections.msPopEx, "S.AddValidation( 0 );");
}
