#pragma once
// The interpreter of the pages' validation and enabling rules: a small language of nested
// function calls over single-byte texts, run statement by statement against a page's
// controls. It also keeps the "$" variables that the assembler and the analysis publish.

#include "framework/ScriptVariables.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class ScriptPage;

class ScriptEngine : public ScriptVariables
{
public:
    ScriptEngine();
    ~ScriptEngine() override;

    // Runs the page's validation script; false when an error stopped it (the error has
    // been shown in a "Script Engine" box).
    bool Run(ScriptPage* page);
    void SetVariable(const wxString& name, const wxString& value) override;
    void ClearVariables();

    // At most this many statements run in one Run; the rest of the script is skipped.
    static constexpr int kMaxStatements = 500;
    // Calls and blocks nest at most this deep, so no rule text can exhaust the stack.
    static constexpr int kMaxDepth = 200;

private:
    friend struct ScriptBuiltins;

    void Execute(const wxString& text);
    wxArrayString ParseList();
    bool ParseTerm();
    bool CallFunction();
    // The literal at the parse position: moves past it when it is there.
    bool Match(const char* literal);
    // A function's name followed by "(".
    bool MatchCall(const char* name);
    wxString ReadQuoted();
    wxString ReadBlock();
    void ResolveArgs(wxArrayString& args);
    wxString ResolveVar(const wxString& name);
    wxString ArgValue(const wxString& text);
    void FindControl(const wxString& name);
    static bool IsNumber(const wxString& text);
    void CheckArgCount(int arity, const wxArrayString& args, const char* name);
    [[noreturn]] void Fail(const wxString& message);

    ScriptPage* mpPage = nullptr;
    bool mbFailed = false;      // the current statement has failed a Validate
    wxString msMessage;         // message of the last failed Validate; never cleared
    wxArrayString mVarNames;    // in the order first set; names include the "$"
    wxArrayString mVarValues;
    size_t mnPos = 0;           // parse position in msStatement
    bool mbExecute = true;      // blocks run while set
    bool mbDeploying = false;
    wxString msValue;           // value of the term parsed last
    wxString msStatement;       // the text being parsed
    int mnDepth = 0;            // current nesting of lists
};

// The one engine of the program.
extern ScriptEngine gScriptEngine;
