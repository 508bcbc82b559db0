/*
 * Test helpers that build hex texts in the encoder's layout, make varied word values, run shell
 * commands in a folder, show the bits a RAM block column holds, and record the files an output
 * writer is handed.
 */
#include "ImageTestSupport.h"

#include "framework/Latin1.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

std::string HexText(const std::vector<uint64_t>& words, int bytes)
{
    std::string text;
    for (uint64_t word : words) {
        // Bytes go out from the most significant one, and bits above `bytes` are dropped: 0xABCDEF
        // with 3 bytes gives "AB CD EF".
        for (int i = bytes - 1; i >= 0; --i) {
            // Three characters and the terminator fit exactly.
            char digits[4];
            std::snprintf(digits, sizeof digits, i ? "%02X " : "%02X",
                          unsigned(word >> (8 * i) & 0xFF));
            text += digits;
        }
        text += '\n';
    }
    return text;
}

std::vector<uint64_t> MixedWords(size_t count, int bytes)
{
    // A shift by 64 would be undefined, so eight bytes or more take the full mask; with 3 bytes
    // the mask is 0xFFFFFF.
    const uint64_t mask = bytes >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * bytes)) - 1;
    std::vector<uint64_t> words;
    for (size_t i = 0; i < count; ++i)
        words.push_back((i * 0x9E3779B97F4A7C15ull ^ (i << 3)) & mask);
    return words;
}

bool RunInFolder(const std::string& folder, const std::string& command, std::string& output)
{
    // Standard error joins the captured output, and timeout ends a command that hangs.
    const std::string line = "cd '" + folder + "' && timeout 60 sh -c '" + command + "' 2>&1";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe)
        return false;
    output.clear();
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    // A command killed by a signal, or one that exits non-zero, gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string BlockBits(uint64_t word, int column)
{
    std::string bits;
    for (int bit = 9 * column + 8; bit >= 9 * column; --bit)
        bits += bit < 64 && (word >> bit & 1) ? '1' : '0';
    return bits + '\n';
}

void RecordingWriter::WriteOutputFile(const wxString& directory, const wxString& name,
                                      const wxString& text, int flags)
{
    mFiles.push_back({directory, name, WxToLatin1(text), flags});
}

void RecordingWriter::TellFileFailure(const wxString& name, bool deleting, const wxString& reason)
{
    mFailures.push_back((deleting ? "could not delete " : "could not write ") + name + ": " + reason);
}

WrittenFile RecordingWriter::File(const wxString& name) const
{
    // The first file of the name is returned when a name was written more than once.
    for (const WrittenFile& file : mFiles)
        if (file.name == name)
            return file;
    ADD_FAILURE() << "no file " << name;
    return {};
}
