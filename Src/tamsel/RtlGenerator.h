#pragma once
// A per-source-line output generator driven by the assembler: attached at the start of every
// pass, fed each assembled line of the last pass, finished after it. While a line is fed, the
// generator reads that line's tokens and fields from the assembler.

#include <wx/string.h>

class AssemblerMarkUp;

class RtlGenerator
{
public:
    virtual ~RtlGenerator() = default;

    // One line of the last pass, before the assembler's address moves past its word. The
    // base version only rewinds the token pop index.
    virtual void GenerateLine();
    // Start of a pass (after Attach has emptied the output); the base does nothing.
    virtual void Begin() {}
    // After the last pass; the base does nothing.
    virtual void Finish() {}

    // Empties the output, remembers the assembler and calls Begin.
    void Attach(AssemblerMarkUp* markUp);

    // The current line's next token, or "BAD-POP" (index unchanged) when none is left.
    wxString PopToken();
    bool TokensLeft() const;

    AssemblerMarkUp* mpMarkUp = nullptr; // not owned
    wxString msOutput;                   // the whole output text of the pass
    int miPopIndex = 0;
};
