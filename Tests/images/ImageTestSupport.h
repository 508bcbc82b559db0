#pragma once
// Hex texts and tool runs for the memory-image tests.

#include "tamsel/OutputFiles.h"

#include <cstdint>
#include <string>
#include <vector>

// A hex text as the encoder writes it: one line per word, `bytes` bytes most significant
// first, two upper-case digits each, separated by blanks.
std::string HexText(const std::vector<uint64_t>& words, int bytes);

// The words 0, 1, 2, ... mixed so that every byte of a word differs: word i of `bytes` bytes.
std::vector<uint64_t> MixedWords(size_t count, int bytes);

// Runs a shell command in the folder with a time limit; its standard output and error go to
// `output`. True when it exited 0.
bool RunInFolder(const std::string& folder, const std::string& command, std::string& output);

// Bits 9c to 9c + 8 of the word as nine binary digits and a line feed: what RAM block
// column c holds of it.
std::string BlockBits(uint64_t word, int column);

struct WrittenFile
{
    wxString directory;
    wxString name;
    std::string text;
    int flags;
};

// Keeps every file written through it, in order.
class RecordingWriter : public OutputFileWriter
{
public:
    void WriteOutputFile(const wxString& directory, const wxString& name, const wxString& text,
                         int flags) override;
    void TellFileFailure(const wxString& name, bool deleting, const wxString& reason) override;
    // The file of that name; fails the test and gives an empty file when there is none.
    WrittenFile File(const wxString& name) const;

    std::vector<WrittenFile> mFiles;
    std::vector<wxString> mFailures; // "could not write NAME: reason" or "could not delete NAME: reason"
};
