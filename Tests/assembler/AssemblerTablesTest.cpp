// The run's compact records: the line messages (one record a faulty line, or two for a run of
// lines with the same message) and the name tables (one entry a definition, names held once).
#include "tamsel/LineMessages.h"
#include "tamsel/NameTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each line's message, "" for none; '|' separates the lines.
std::vector<std::string> Lines(const std::string& notation)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = notation.find('|'); ; end = notation.find('|', start)) {
        lines.push_back(notation.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

TEST(LineMessages, EveryLineReadsBackItsMessage)
{
    const char* const cases[] = {
        "",
        "a",
        "a|a|a|a",             // one run
        "a||a",                // the same message on lines apart
        "a|b|a|b",             // different messages on adjacent lines
        "|a|a||a|a|a|b|b|",    // runs broken by a clean line and by another message
        "a|a|b|b|a|a",
        "||",
    };
    for (const char* notation : cases) {
        SCOPED_TRACE(notation);
        const std::vector<std::string> lines = Lines(notation);
        LineMessages messages;
        std::vector<LineMessages::Fault> faults;
        for (size_t line = 0; line < lines.size(); ++line) {
            messages.push_back(lines[line]);
            if (!lines[line].empty())
                faults.push_back({line, lines[line]});
        }
        ASSERT_EQ(messages.size(), lines.size());
        for (size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(messages[line], lines[line]) << "line " << line;
        EXPECT_EQ(messages[lines.size()], "");
        EXPECT_EQ(messages.FaultCount(), faults.size());
        for (size_t most : {size_t(0), size_t(1), size_t(3), faults.size() + 1}) {
            const std::vector<LineMessages::Fault> first = messages.FirstFaults(most);
            ASSERT_EQ(first.size(), std::min(most, faults.size()));
            for (size_t i = 0; i < first.size(); ++i) {
                EXPECT_EQ(first[i].mnLine, faults[i].mnLine) << i;
                EXPECT_EQ(first[i].mMessage, faults[i].mMessage) << i;
            }
        }
    }
    LineMessages messages;
    messages.push_back("a");
    messages.clear();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(messages.FaultCount(), 0u);
    messages.push_back("");
    EXPECT_EQ(messages[0], "");
}

TEST(NameTable, EntriesKeepTheirOrderAndNamesAreFoundByTheirFirstAndLastEntries)
{
    NameTable table;
    table.Add("$A", 1, 10);
    table.Add("$B", 2, 20);
    table.Add("$A", 3, 30);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.Name(2), "$A");
    EXPECT_EQ(table.Line(1), 2);
    EXPECT_EQ(table.Value(2), 30);
    ASSERT_NE(table.Find("$A"), nullptr);
    EXPECT_EQ(table.Find("$A")->miFirst, 0);
    EXPECT_EQ(table.Find("$A")->miLast, 2);
    EXPECT_EQ(table.Find("$a"), nullptr);
    EXPECT_EQ(table.NameCount(), 2u);
    EXPECT_EQ(table.NameNumber(2), 0u);
    EXPECT_EQ(table.NameText(table.FindName("$B")), "$B");
    EXPECT_EQ(table.FindName("$C"), InternedTexts::kNone);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.Find("$A"), nullptr);

    // Many names, each defined twice: the look-up grows with them.
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < 5000; ++n)
            table.Add("$N" + std::to_string(n), pass, n);
    ASSERT_EQ(table.NameCount(), 5000u);
    for (int n = 0; n < 5000; ++n) {
        const NameTable::Entries* entries = table.Find("$N" + std::to_string(n));
        ASSERT_NE(entries, nullptr) << n;
        EXPECT_EQ(entries->miFirst, n);
        EXPECT_EQ(entries->miLast, 5000 + n);
    }
}

} // namespace
