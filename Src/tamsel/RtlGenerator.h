#pragma once
// A per-source-line output generator driven by the assembler. Its texts are made from the
// assembler's last run when they are first asked for, and again when they are stale
// (AssemblerMarkUp::MakeGeneratorTexts): the run is repeated with the generator attached,
// fed each assembled line of the last pass (before the assembler's address moves past the
// line's word) and finished. While a line is fed, the generator reads that line's tokens and
// fields from the assembler.
//
// The texts are single-byte (ISO-8859-1) strings, built with reserved buffers; a reader
// converts a text to the toolkit's string once, whole.

#include <string>
#include <string_view>

class AssemblerMarkUp;

class RtlGenerator
{
public:
    virtual ~RtlGenerator() = default;

    // One line of the last pass. The base version only rewinds the token pop index.
    virtual void GenerateLine();
    // Start of the texts, which it empties; the base does nothing.
    virtual void Begin() {}
    // After the last line; the base does nothing.
    virtual void Finish() {}
    // Whether texts made before no longer fit what the generator reads besides the
    // assembler's run, so that they are made again (the hex dump: the store geometry it packs
    // words for and the ACM table's image it includes); the base reads nothing else.
    virtual bool IsOutdated() const { return false; }

    // Remembers the assembler and calls Begin.
    void Attach(AssemblerMarkUp* markUp);
    // The room to reserve for a text of about bytesPerSourceByte times the source: never more
    // than a few MiB, so that a huge source (of comments, say) is not held many times over in
    // reserve; a longer text grows as it is made.
    size_t TextReserve(size_t bytesPerSourceByte) const;

    // The current line's next token, or "BAD-POP" (index unchanged) when none is left.
    std::string_view PopToken();
    bool TokensLeft() const;

    AssemblerMarkUp* mpMarkUp = nullptr; // not owned
    int miPopIndex = 0;
};
