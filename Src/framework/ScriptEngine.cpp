/*
 * Interprets a page's validation script. Run splits the script into statements at ";", and Execute
 * parses each statement by recursive descent over msStatement and mnPos. A term is a quoted
 * literal, a braced block, or a call of a built-in looked up by name in a fixed table. Each call's
 * argument list is parsed as a nested list, its "$" names are replaced from the variable store,
 * and the handler's result is left in msValue. Reading a control's value reports that control to
 * the page as valid or invalid. Any parse or lookup error shows a box and throws, and Run catches
 * this to end the script.
 */
#include "framework/ScriptEngine.h"

#include "framework/IntegerText.h"
#include "framework/MessageBoxHook.h"
#include "framework/ScriptPage.h"
#include "framework/TextUtils.h"

#include <cstdint>
#include <cstring>
#include <wx/defs.h>
#include <wx/log.h>

// The variables of this shared engine persist across Run calls until ClearVariables; Run itself
// only sets $IsDeploying.
ScriptEngine gScriptEngine;

namespace {

// Thrown by ScriptEngine::Fail after the box was shown; ScriptEngine::Run catches it.
struct ScriptError
{
    wxString message;
};

const char kScriptCaption[] = "Script Engine";

// Texts that the rules give and compare on every statement, made once: a toolkit string made
// from a literal is converted character by character each time, and the rules run three
// times per key typed into the program.
const wxString& TrueText()
{
    static const wxString text("true");
    return text;
}

const wxString& FalseText()
{
    static const wxString text("false");
    return text;
}

bool IsTrue(const wxString& value)
{
    return value == TrueText();
}

wxString Truth(bool value)
{
    return value ? TrueText() : FalseText();
}

// Arithmetic runs in 64 bits and wraps to 32, so no pair of 32-bit operands (the smallest
// value divided by -1 included) is undefined.
wxString WrappedNumber(long long value)
{
    // Example: 2147483647 + 1 is 2147483648 in 64 bits, and the casts through uint32 to int give
    // -2147483648; -2147483648 / -1 gives the same.
    return wxString::Format("%i", static_cast<int>(static_cast<std::uint32_t>(value)));
}

} // namespace

// The built-in functions. Each gets the call's arguments after "$" replacement (unless the
// table says otherwise); ArgValue reads an argument as a value, which reports the control
// that it names. Arguments are read left to right, all of them: reporting is a side effect.
struct ScriptBuiltins
{
    using Args = wxArrayString;

    static wxString Enable(ScriptEngine& e, const Args& a)
    {
        // Fails with a box when the first argument names no control, before its value is read.
        e.FindControl(a[0]);
        const bool enable = IsTrue(e.ArgValue(a[1]));
        e.mpPage->EnableParam(a[0], enable);
        // Returns the second argument as given, not the value read from it.
        return a[1];
    }
    // Only returns its third argument, but all three were parsed and "$"-replaced, so an undefined
    // variable still fails.
    static wxString EnableRange(ScriptEngine&, const Args& a) { return a[2]; }
    static wxString Validate(ScriptEngine& e, const Args& a)
    {
        // Once a statement has failed, later Validate calls give false without replacing the
        // message, so msMessage keeps the first failing rule's text.
        if (e.mbFailed)
            return FalseText();
        if (!IsTrue(a[1]))
        {
            e.mbFailed = true;
            e.msMessage = a[0];
        }
        return a[1];
    }
    // Only the left argument is read through ArgValue; the right is compared as written after "$"
    // replacement.
    static wxString Neq(ScriptEngine& e, const Args& a) { return Truth(e.ArgValue(a[0]) != a[1]); }
    static wxString Eq(ScriptEngine& e, const Args& a) { return Truth(e.ArgValue(a[0]) == a[1]); }
    static wxString GtOrEq(ScriptEngine& e, const Args& a)
    {
        // The left value is read first, so controls are reported in argument order.
        const int left = AtoiText(e.ArgValue(a[0]));
        return Truth(left >= AtoiText(e.ArgValue(a[1])));
    }
    static wxString Gt(ScriptEngine& e, const Args& a)
    {
        const int left = AtoiText(e.ArgValue(a[0]));
        return Truth(left > AtoiText(e.ArgValue(a[1])));
    }
    static wxString Less(ScriptEngine& e, const Args& a)
    {
        // The right argument is taken as written after "$" replacement, not read as a control.
        return Truth(AtoiText(e.ArgValue(a[0])) < AtoiText(a[1]));
    }
    static wxString Sum(ScriptEngine& e, const Args& a)
    {
        // Widened to 64 bits before adding, then wrapped back to 32.
        const long long left = AtoiText(e.ArgValue(a[0]));
        return WrappedNumber(left + AtoiText(e.ArgValue(a[1])));
    }
    static wxString Div(ScriptEngine& e, const Args& a)
    {
        const long long left = AtoiText(e.ArgValue(a[0]));
        const long long right = AtoiText(e.ArgValue(a[1]));
        // A zero divisor gives the text "Error"; otherwise C++ truncates toward zero, so Div(-7,
        // 2) gives -3.
        return right == 0 ? wxString("Error") : WrappedNumber(left / right);
    }
    static wxString Mul(ScriptEngine& e, const Args& a)
    {
        const long long left = AtoiText(e.ArgValue(a[0]));
        return WrappedNumber(left * AtoiText(e.ArgValue(a[1])));
    }
    static wxString Mod(ScriptEngine& e, const Args& a)
    {
        const long long left = AtoiText(e.ArgValue(a[0]));
        const long long right = AtoiText(e.ArgValue(a[1]));
        // The remainder takes the dividend's sign: Mod(-7, 2) gives -1.
        return right == 0 ? wxString("Error") : WrappedNumber(left % right);
    }
    static wxString StartsWith(ScriptEngine& e, const Args& a)
    {
        return Truth(e.ArgValue(a[0]).StartsWith(a[1]));
    }
    static wxString WidthOfDepth(ScriptEngine& e, const Args& a)
    {
        const wxString depth = e.ArgValue(a[0]);
        // A text starting with '-' gives "0", so no negative number reaches the unsigned cast.
        if (!depth.empty() && depth[0] == '-')
            return "0";
        return wxString::Format("%i", TextUtils::BitsNeeded(static_cast<unsigned>(AtoiText(depth))));
    }
    static wxString Implies(ScriptEngine& e, const Args& a)
    {
        // Both sides are read even when the premise is false, so the controls of both are
        // reported.
        const bool premise = IsTrue(e.ArgValue(a[0]));
        const bool conclusion = IsTrue(e.ArgValue(a[1]));
        return Truth(!premise || conclusion);
    }
    static wxString Or(ScriptEngine& e, const Args& a)
    {
        const bool left = IsTrue(e.ArgValue(a[0]));
        // No short-circuit applies: the right side is always read, because reading is what reports
        // a control.
        return Truth(IsTrue(e.ArgValue(a[1])) || left);
    }
    static wxString And(ScriptEngine& e, const Args& a)
    {
        const bool left = IsTrue(e.ArgValue(a[0]));
        return Truth(IsTrue(e.ArgValue(a[1])) && left);
    }
    static wxString Xor(ScriptEngine& e, const Args& a)
    {
        const bool left = IsTrue(e.ArgValue(a[0]));
        return Truth(IsTrue(e.ArgValue(a[1])) != left);
    }
    // Only the exact text "false" gives true; any other text, "true" or not, gives false.
    static wxString Not(ScriptEngine& e, const Args& a) { return Truth(e.ArgValue(a[0]) == FalseText()); }
    static wxString IsNum(ScriptEngine& e, const Args& a) { return Truth(ScriptEngine::IsNumber(e.ArgValue(a[0]))); }
    static wxString InRange(ScriptEngine& e, const Args& a)
    {
        const wxString low = e.ArgValue(a[0]);
        const wxString value = e.ArgValue(a[1]);
        const wxString high = e.ArgValue(a[2]);
        // Example: InRange('1','12','10') gives false because 12 > 10, and a value "-3" fails
        // IsNumber even when it lies in range.
        const int number = AtoiText(value);
        return Truth(ScriptEngine::IsNumber(value) && AtoiText(low) <= number && number <= AtoiText(high));
    }
    static wxString Set(ScriptEngine& e, const Args& a)
    {
        // The arguments are raw, so Set('$a','$b') stores the text "$b" under "$a" rather than
        // $b's value.
        e.SetVariable(a[0], a[1]);
        return a[1];
    }
    static wxString If(ScriptEngine& e, const Args& a)
    {
        // The condition stays in force for the rest of the enclosing list: a later bare
        // block in it runs only when the condition held.
        e.mbExecute = IsTrue(a[0]);
        // If takes no ")" through the table, so the condition must be followed directly by "){".
        if (!e.Match("){"))
            e.Fail("Expected '){' at close of If");
        // The block is read even when it is skipped, so parsing resumes after its closing brace.
        const wxString block = e.ReadBlock();
        if (e.mbExecute)
            e.Execute(block);
        return a[0];
    }
    static wxString Msg(ScriptEngine&, const Args& a)
    {
        wxString text = a[0];
        text.Replace("&", "&&");
        ShowMessageBox(text, kScriptCaption, wxOK | wxICON_INFORMATION);
        return a[0];
    }
    static wxString Concat(ScriptEngine&, const Args& a)
    {
        wxString joined;
        // Arguments are joined as written after "$" replacement; control names are not read.
        for (const wxString& part : a)
            joined += part;
        return joined;
    }
};

namespace {

enum FunctionFlags
{
    kRawArgs = 1,      // arguments keep their "$" names
    kClosingParen = 2, // a ")" is consumed after the arguments
};

// CallFunction tries the table entries in order. The "(" that must follow a name keeps "Enable"
// from matching the start of "EnableRange(".
struct ScriptFunction
{
    wxString (*handler)(ScriptEngine&, const wxArrayString&);
    const char* name;
    int arity; // -1: any number
    int flags;
};

// Searched in this order.
const ScriptFunction gScriptFunctions[] = {
    {ScriptBuiltins::Enable, "Enable", 2, kClosingParen},
    {ScriptBuiltins::EnableRange, "EnableRange", 3, kClosingParen},
    {ScriptBuiltins::Validate, "Validate", 2, kClosingParen},
    {ScriptBuiltins::Neq, "Neq", 2, kClosingParen},
    {ScriptBuiltins::Eq, "Eq", 2, kClosingParen},
    {ScriptBuiltins::GtOrEq, "GtOrEq", 2, kClosingParen},
    {ScriptBuiltins::Gt, "Gt", 2, kClosingParen},
    {ScriptBuiltins::Less, "Less", 2, kClosingParen},
    {ScriptBuiltins::Sum, "Sum", 2, kClosingParen},
    {ScriptBuiltins::Div, "Div", 2, kClosingParen},
    {ScriptBuiltins::Mul, "Mul", 2, kClosingParen},
    {ScriptBuiltins::Mod, "Mod", 2, kClosingParen},
    {ScriptBuiltins::StartsWith, "StartsWith", 2, kClosingParen},
    {ScriptBuiltins::WidthOfDepth, "WidthOfDepth", 1, kClosingParen},
    {ScriptBuiltins::Implies, "Implies", 2, kClosingParen},
    {ScriptBuiltins::Or, "Or", 2, kClosingParen},
    {ScriptBuiltins::And, "And", 2, kClosingParen},
    {ScriptBuiltins::Xor, "Xor", 2, kClosingParen},
    {ScriptBuiltins::Not, "Not", 1, kClosingParen},
    {ScriptBuiltins::IsNum, "IsNum", 1, kClosingParen},
    {ScriptBuiltins::InRange, "InRange", 3, kClosingParen},
    {ScriptBuiltins::Set, "Set", 2, kRawArgs | kClosingParen},
    {ScriptBuiltins::If, "If", 1, 0},
    {ScriptBuiltins::Msg, "Msg", 1, kClosingParen},
    {ScriptBuiltins::Concat, "Concat", -1, kClosingParen},
};

} // namespace

ScriptEngine::ScriptEngine() = default;
ScriptEngine::~ScriptEngine() = default;

bool ScriptEngine::Run(ScriptPage* page)
{
    // A null page returns false without touching the engine's state.
    if (!page)
        return false;
    mpPage = page;
    // A throw skips ParseList's decrement, so the depth is reset here for each run.
    mnDepth = 0;
    try
    {
        static const wxString deploying("$IsDeploying");
        SetVariable(deploying, Truth(mbDeploying));
        const wxString script = page->GetValidationScript();
        size_t start = 0;
        // At most kMaxStatements statements run; any text after them is ignored and the run still
        // returns true.
        for (int count = 0; count < kMaxStatements; ++count)
        {
            // The statement runs up to the next ";" (to the end when there is none).
            size_t end = script.find(';', start);
            if (end == wxString::npos)
                end = script.length();
            wxString statement = script.substr(start, end - start);
            // Steps over the ';'. At the end, start stays at the length, so the next statement is
            // empty and ends the script.
            start = end < script.length() ? end + 1 : end;

            // Anything before the first capital letter (blanks, line breaks, comments in
            // lower case) is skipped; a statement without one ends the script.
            size_t first = 0;
            // Example: in "\n  width check\n Validate(…)" everything up to the 'V' is skipped.
            while (first < statement.length() && !(statement[first] >= 'A' && statement[first] <= 'Z'))
                ++first;
            if (first == statement.length())
                return true;
            statement.erase(0, first);

            // Reset for each statement so that one statement's failure does not mark the controls
            // read by the next; msMessage is not reset.
            mbFailed = false;
            Execute(statement);
            // Run a failed statement again so that every control that it reads is marked.
            if (mbFailed)
                Execute(statement);
        }
        return true;
    }
    catch (const ScriptError& error)
    {
        // The box was already shown in Fail; here the message is only logged.
        wxLogDebug("%s", error.message);
        return false;
    }
}

void ScriptEngine::SetVariable(const wxString& name, const wxString& value)
{
    // The lookup is case-sensitive, and names and values stay parallel by index.
    const int index = mVarNames.Index(name, true);
    if (index == wxNOT_FOUND)
    {
        mVarNames.Add(name);
        mVarValues.Add(value);
    }
    else
        mVarValues[index] = value;
}

void ScriptEngine::ClearVariables()
{
    mVarNames.Clear();
    mVarValues.Clear();
}

void ScriptEngine::Execute(const wxString& text)
{
    // msValue is deliberately not saved: after a nested run it holds the value of the
    // nested text's last term, which becomes the value of the block.
    const bool savedExecute = mbExecute;
    wxString savedStatement;
    // The caller's statement and position are saved so the caller resumes parsing where it was
    // once the nested text is done.
    savedStatement.swap(msStatement);
    const size_t savedPos = mnPos;
    mbExecute = true;
    msStatement = text;
    mnPos = 0;
    ParseList();
    // Restoring mbExecute here is what keeps an If's condition in force after its block.
    mbExecute = savedExecute;
    msStatement.swap(savedStatement);
    mnPos = savedPos;
}

wxArrayString ScriptEngine::ParseList()
{
    // Fail throws, so the depth never passes kMaxDepth.
    if (mnDepth >= kMaxDepth)
        Fail(wxString::Format("Rules nested deeper than %i levels", kMaxDepth));
    ++mnDepth;
    wxArrayString list;
    while (ParseTerm())
    {
        list.Add(msValue);
        // Example: for Eq('Width','4') the list reads 'Width', takes the ',', reads '4', finds no
        // ',' and stops before the ")", which CallFunction consumes; a ';' also ends the list and
        // is consumed.
        if (Match(";") || !Match(","))
            break;
    }
    --mnDepth;
    return list;
}

bool ScriptEngine::ParseTerm()
{
    // Cleared so that a term that fails to parse leaves msValue empty.
    msValue.clear();
    if (Match("'"))
    {
        msValue = ReadQuoted();
        return true;
    }
    if (Match("{"))
    {
        // The term's value is the block's text, unless the block runs, in which case Execute
        // leaves the value of its last term in msValue.
        const wxString block = ReadBlock();
        msValue = block;
        if (mbExecute)
            Execute(block);
        return true;
    }
    return CallFunction();
}

bool ScriptEngine::CallFunction()
{
    for (const ScriptFunction& function : gScriptFunctions)
    {
        if (!MatchCall(function.name))
            continue;
        // The nested list is parsed, and its calls run, before the argument count is checked.
        wxArrayString args = ParseList();
        CheckArgCount(function.arity, args, function.name);
        if (!(function.flags & kRawArgs))
            ResolveArgs(args);
        msValue = function.handler(*this, args);
        if (function.flags & kClosingParen)
            Match(")");
        return true;
    }
    return false;
}

bool ScriptEngine::Match(const char* literal)
{
    const size_t length = std::strlen(literal);
    // The bounds check comes before the raw buffer is read.
    if (mnPos + length > msStatement.length())
        return false;
    const wxStringCharType* text = msStatement.wx_str() + mnPos;
    for (size_t i = 0; i < length; ++i)
        if (text[i] != static_cast<wxStringCharType>(static_cast<unsigned char>(literal[i])))
            return false;
    mnPos += length;
    return true;
}

bool ScriptEngine::MatchCall(const char* name)
{
    const size_t start = mnPos;
    if (Match(name) && Match("("))
        return true;
    // Restores the position so the next table entry can try the same text.
    mnPos = start;
    return false;
}

wxString ScriptEngine::ReadQuoted()
{
    // A quoted value runs to the next "'" and has no escape, so it cannot hold a "'".
    const size_t end = msStatement.find('\'', mnPos);
    if (end == wxString::npos)
        Fail("Looking for \"'\", but not found");
    const wxString value = msStatement.substr(mnPos, end - mnPos);
    mnPos = end + 1;
    return value;
}

wxString ScriptEngine::ReadBlock()
{
    const size_t start = mnPos;
    // Depth starts at 1 because the opening "{" was already consumed. Example: for "a{b}c}d" this
    // returns "a{b}c" and leaves mnPos on the 'd'.
    int depth = 1;
    while (mnPos < msStatement.length())
    {
        const wxUniChar c = msStatement[mnPos++];
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return msStatement.substr(start, mnPos - 1 - start);
    }
    // An unclosed block takes the rest of the statement and leaves mnPos at its end.
    return msStatement.substr(start);
}

void ScriptEngine::ResolveArgs(wxArrayString& args)
{
    for (wxString& arg : args)
    {
        if (!arg.empty() && arg[0] == '$')
            arg = ResolveVar(arg);
    }
}

wxString ScriptEngine::ResolveVar(const wxString& name)
{
    const int index = mVarNames.Index(name, true);
    // An unknown name throws in Fail, so index is never -1 when the array is read.
    if (index == wxNOT_FOUND)
        Fail(wxString::Format("Value %s not defined", name));
    return mVarValues[index];
}

wxString ScriptEngine::ArgValue(const wxString& text)
{
    if (text.empty())
        Fail("Empty Argument Encountered");
    const wxUniChar first = text[0];
    if (first == '$')
        return ResolveVar(text);
    // A text starting with a digit or '-', or equal to true or false, is returned unchanged;
    // "12abc" counts as a literal too.
    if ((first >= '0' && first <= '9') || first == '-' || text == TrueText() || text == FalseText())
        return text;
    // A control name: report the control (passing in a statement's first run, failing with
    // the statement's message in its second), then read its value.
    const wxString value = mpPage->GetControlValue(text);
    const int id = mpPage->GetParamId(text);
    // A statement's first run reports the control as valid; its second run after a failure reports
    // it as invalid with msMessage. Names without a parameter id are read but not reported.
    if (id != -1)
        mpPage->SetValidation(!mbFailed, id, msMessage);
    static const wxString noValue("NOVALUE");
    // A control that yields "NOVALUE" fails the script after it has been reported.
    if (value == noValue)
        Fail(wxString::Format("Could not get value of control %s", text));
    return value;
}

void ScriptEngine::FindControl(const wxString& name)
{
    if (!mpPage->HasParamWindow(name))
        Fail(wxString::Format("Could not find control named %s", name));
}

bool ScriptEngine::IsNumber(const wxString& text)
{
    if (text.empty())
        return false;
    for (const wxUniChar c : text)
    {
        // Only ASCII digits count, so "-1" and "+1" are not numbers.
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

void ScriptEngine::CheckArgCount(int arity, const wxArrayString& args, const char* name)
{
    const int count = static_cast<int>(args.size());
    // An arity of -1 accepts any count, including none.
    if (arity != -1 && count != arity)
        Fail(wxString::Format("Wrong number of Arguments to %s, expected %i got %i", name, arity, count));
}

void ScriptEngine::Fail(const wxString& message)
{
    // The box is shown before the throw because Run only logs the message.
    ShowMessageBox(message, kScriptCaption, wxOK | wxICON_EXCLAMATION);
    throw ScriptError{message};
}
