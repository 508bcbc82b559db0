#pragma once
// The texts that fill the template page: one section per marker of its source and header.
// Each section is a run of whole lines.

#include <string>

struct PageSections
{
    std::string msIds;                     // enumerators of control ids (source and header)
    std::string msDispatch;                // event-table entries of buttons
    std::string msChoiceInits;             // statements that fill the choice lists
    std::string msVarInits;                // default assignments of the members
    std::string msVarDeriv;                // derived members from selection indices
    std::string msPopEx;                   // layout statements through the GUI builder S
    std::string msAcceptChange;            // case labels and re-tie statements
    std::string msFunctionDefs;            // definitions of button handlers
    std::string msValidations;             // range checks
    std::string msVerilogGenerics;         // terms of the page's Verilog parameter text
    std::string msVhdlGenerics;            // terms of the page's VHDL constant text
    std::string msValueSetters;            // setters of a member from a name and a value
    std::string msShuttleExchanges;        // shuttle transfers of the members
    std::string msShuttleExchangesDerived; // shuttle transfers of derived values
    std::string msParams;                  // registrations of parameter names and ids
    std::string msChoiceDeclares;          // declarations of choice lists (header)
    std::string msVarDeclares;             // declarations of members (header)
    std::string msFunctionDeclares;        // declarations of button handlers (header)
};

// Each section by the name its marker "//<Name>" carries, in member order.
struct PageSectionInfo
{
    const char* mName;
    std::string PageSections::*mText;
};
constexpr int kPageSectionCount = 18;
extern const PageSectionInfo gPageSections[kPageSectionCount];
