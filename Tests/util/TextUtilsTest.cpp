/*
 * Tests the TextUtils helpers: escaping for HTML, URL text and URL paths; floor and ceiling
 * division with a non-negative modulus; clamping and interpolation; thousands grouping; a fixed
 * 32-bit integer hash; parsing and formatting integers with a chosen sign bit; case-insensitive
 * comparison and bit counts; one-line display and quoting of texts with control characters;
 * wrapping to a pixel width through a measure function the caller supplies. Inputs are ISO-8859-1
 * bytes widened by Latin1ToWx, sometimes with U+20AC appended to show that it passes through
 * untouched.
 */
#include "framework/Latin1.h"
#include "framework/TextUtils.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

TEST(TextUtils, EscapingReplacesOnlyEachFunctionsOwnCharacters)
{
    // raw contains a NUL, so its length comes from sizeof minus the terminator. tail checks that
    // the NUL, the bytes around it and U+20AC come through every escaper.
    const char raw[] = "x<y&z>\"q\" 50% a.b:c 'r'\r\xE9\0!";
    const wxString mixed = Latin1ToWx(std::string(raw, sizeof raw - 1)) + wxUniChar(0x20AC);
    const wxString tail = Latin1ToWx(std::string("\xE9\0!", 3)) + wxUniChar(0x20AC);

    // The two-argument EscapeHtml and EscapeUrlText append to their first argument, so "kept|"
    // stays in front.
    wxString html = "kept|";
    TextUtils::EscapeHtml(html, mixed);
    // Only <, &, > and the double quote are replaced; '%', the apostrophe and CR stay.
    EXPECT_EQ("kept|x&lt;y&amp;z&gt;&quot;q&quot; 50% a.b:c 'r'\r" + tail, html);
    EXPECT_EQ("x&lt;y&amp;z&gt;&quot;q&quot; 50% a.b:c 'r'\r" + tail, TextUtils::EscapeHtml(mixed));

    wxString url = "kept|";
    TextUtils::EscapeUrlText(url, mixed);
    // <, &, > and '%' become %XX, while quotes, blanks, dots and colons stay.
    EXPECT_EQ("kept|x%3Cy%26z%3E\"q\" 50%25 a.b:c 'r'\r" + tail, url);
    EXPECT_EQ("x%3Cy%26z%3E\"q\" 50%25 a.b:c 'r'\r" + tail, TextUtils::EscapeUrlText(mixed));

    // EscapeUrlPath overwrites its target instead of appending. It escapes blank, '%', '.' and ':'
    // but leaves <, & and > as they are.
    wxString path = "dropped|";
    TextUtils::EscapeUrlPath(path, mixed);
    EXPECT_EQ("x<y&z>\"q\"%2050%25%20a%2Eb%3Ac%20'r'\r" + tail, path);

    wxString empty;
    TextUtils::EscapeHtml(empty, "");
    EXPECT_EQ("", empty);
}

TEST(TextUtils, IntegerArithmetic)
{
    struct Case {
        int a, b, ceil, posMod, floor;
    };
    // FloorDiv rounds toward minus infinity: -1/5 is -1 and -6/5 is -2. PositiveMod stays in
    // 0..b-1, so -1 mod 5 is 4. For INT_MIN and 7, 7 * -306783379 = -2147483653, and INT_MIN
    // exceeds that by 5.
    const Case cases[] = {
        {0, 4, 0, 0, 0},
        {1, 4, 1, 1, 0},
        {8, 4, 2, 0, 2},
        {9, 4, 3, 1, 2},
        {-1, 5, 0, 4, -1},
        {-5, 5, 0, 0, -1},
        {-6, 5, -1, 4, -2},
        {INT_MAX, 1, INT_MAX, 0, INT_MAX},
        {INT_MIN, 7, -306783378, 5, -306783379},
    };
    for (const Case& c : cases) {
        // CeilDiv is checked only for a non-negative dividend; the ceil column goes unused for
        // negative rows.
        if (c.a >= 0) {
            EXPECT_EQ(c.ceil, TextUtils::CeilDiv(c.a, c.b)) << c.a << "/" << c.b;
        }
        EXPECT_EQ(c.posMod, TextUtils::PositiveMod(c.a, c.b)) << c.a << "%" << c.b;
        EXPECT_EQ(c.floor, TextUtils::FloorDiv(c.a, c.b)) << c.a << "/" << c.b;
    }
    EXPECT_EQ(3, TextUtils::ClampInt(3, 1, 9));
    // The second argument is the lower bound and the third the upper. When the lower bound exceeds
    // the upper, as 10 over 9 here, the result is the upper bound.
    EXPECT_EQ(9, TextUtils::ClampInt(3, 10, 9));
    EXPECT_EQ(5, TextUtils::ClampInt(3, 5, 9));
    EXPECT_EQ(9, TextUtils::ClampInt(10, 12, 9)) << "the upper bound is checked first";
    EXPECT_FLOAT_EQ(0.5f, TextUtils::ClampFloat(0.5f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(1.0f, TextUtils::ClampFloat(0.5f, 2.0f, 1.0f));
    // 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(2.5f, TextUtils::Lerp(2.0f, 4.0f, 0.25f));
}

TEST(TextUtils, FormatThousands)
{
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},
        {100000, "100,000"}, {1000000, "1,000,000"}, {1234567890, "1,234,567,890"},
        {-100, "-100"},     {-1234, "-1,234"},      {INT_MIN, "-2,147,483,648"},
    };
    // INT_MIN has no positive counterpart in int, yet it must still come out grouped as
    // -2,147,483,648.
    for (const auto& c : cases)
        EXPECT_EQ(c.text, TextUtils::FormatThousands(c.value)) << c.value;
}

TEST(TextUtils, HashIntWrapsAt32Bits)
{
    const struct {
        int a, hash;
    } cases[] = {
        {0, -964979498},         {1, 783859994},         {7, 1856424872},
        {-1, 1876163392},        {INT_MAX, -271320256},  {INT_MIN, 1182504150},
        {123456789, 670664756},
    };
    // The hash values are fixed outputs; any change to the mixing shows up as a mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(c.hash, TextUtils::HashInt(c.a)) << c.a;
}

TEST(TextUtils, ParseIntIn32Bits)
{
    struct Case {
        const char* text;
        int base, signBit;
        bool ok;
        int value;
    };
    // When bit signBit of the parsed value is set, the result is negative with the bits above it
    // filled: "0x80" with bit 7 gives -128, and "1" with bit 0 gives -1. 0x17F has bit 7 clear, so
    // it gives 383. Base 0 takes C prefixes, so "010" is 8. A single ';' may follow the digits,
    // with only white space after it. Bases outside 2..36 fail.
    const Case cases[] = {
        {"0x7F;", 0, 7, true, 127},
        {"0x80", 0, 7, true, -128},
        {"0x17F", 0, 7, true, 383}, // only bit signBit decides
        {"-0x80", 0, 7, true, -128},
        {"0x8000", 0, 15, true, -32768},
        {"1", 0, 0, true, -1},
        {"12 ;", 0, 31, false, 0}, // the blank before ';' stays and ends the number early
        {"12; \t\r\n", 0, 31, true, 12},
        {"12;;", 0, 31, false, 0},
        {"  -42", 10, 31, true, -42},
        {"+7", 10, 31, true, 7},
        {"010", 0, 31, true, 8},
        {"010", 10, 31, true, 10},
        {"ff", 16, 31, true, 255},
        {"FF", 16, 7, true, -1},
        {"101", 2, 31, true, 5},
        {"9", 8, 31, false, 0},
        {"12abc", 10, 31, false, 0},
        {"", 10, 31, false, 0},
        {"   ", 10, 31, false, 0},
        {";", 10, 31, false, 0},
        {"-", 10, 31, false, 0},
        {"0x", 16, 31, false, 0},
        {"5", 1, 31, false, 0},
        {"5", 37, 31, false, 0},
        // Beyond 32 bits the value clamps, as a 32-bit long does; it never wraps.
        {"2147483647", 10, 31, true, INT_MAX},
        {"2147483648", 10, 31, true, INT_MAX},
        {"4294967296", 10, 31, true, INT_MAX},
        {"0xFFFFFFFF", 0, 31, true, INT_MAX},
        {"-2147483648", 10, 31, true, INT_MIN},
        {"-2147483649", 10, 31, true, INT_MIN},
        {"99999999999999999999999", 10, 31, true, INT_MAX},
    };
    for (const Case& c : cases) {
        // out starts at 4711 so that a failed parse is seen to leave it untouched.
        int out = 4711;
        EXPECT_EQ(c.ok, TextUtils::ParseInt(out, c.text, c.base, c.signBit)) << c.text;
        EXPECT_EQ(c.ok ? c.value : 4711, out) << c.text;
    }
    int out = 4711;
    // The explicit length keeps the NUL inside the wxString; the parse must fail rather than stop
    // at the NUL and report 12.
    EXPECT_FALSE(TextUtils::ParseInt(out, wxString("12\0" "3", 4), 10, 31)) << "an embedded nul";
    EXPECT_FALSE(TextUtils::ParseInt(out, wxString("1") + wxUniChar(0x20AC), 10, 31));
    EXPECT_EQ(4711, out);
}

TEST(TextUtils, FormatInt)
{
    struct Case {
        int value, base, minDigits, signBit;
        const char* text;
    };
    // In base 10 the sign is written and the padding follows it ("-005"). In other bases a
    // negative value shows its bits up to signBit: -1 with bit 7 in hex is "FF", -128 padded to
    // four digits is "0080", -1 in binary with bit 3 is "1111". Base 1 gives an empty string.
    const Case cases[] = {
        {255, 16, 4, 31, "00FF"},
        {-1, 16, 0, 7, "FF"},
        {-5, 10, 3, 31, "-005"},
        {0, 10, 0, 31, "0"},
        {0, 2, 4, 31, "0000"},
        {10, 2, 0, 31, "1010"},
        {35, 36, 0, 31, "Z"},
        {1234, 10, 2, 31, "1234"},
        {INT_MIN, 10, 0, 31, "-2147483648"},
        {INT_MAX, 16, 0, 31, "7FFFFFFF"},
        {-1, 16, 0, 31, "FFFFFFFF"},
        {-1, 2, 0, 3, "1111"},
        {-2, 16, 0, 15, "FFFE"},
        {-128, 16, 4, 7, "0080"},
        {5, 1, 0, 31, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, TextUtils::FormatInt(c.value, c.base, c.minDigits, c.signBit))
            << c.value << " base " << c.base;
}

TEST(TextUtils, CompareNoCaseAndBitsNeeded)
{
    // Letters compare regardless of case, and a text that is a prefix of the other sorts first.
    EXPECT_EQ(0, TextUtils::CompareNoCase("Halt", "hALT"));
    EXPECT_LT(TextUtils::CompareNoCase("a", "B"), 0);
    EXPECT_GT(TextUtils::CompareNoCase("b", "A"), 0);
    EXPECT_LT(TextUtils::CompareNoCase("ab", "ABC"), 0);

    // BitsNeeded is the position of the highest set bit plus one, and 0 for 0; any value with bit
    // 31 set gives 0.
    const struct {
        unsigned a;
        int bits;
    } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 8}, {256, 9},
        {0x40000000u, 31}, {0x7FFFFFFFu, 31}, {0x80000000u, 0}, {0xFFFFFFFFu, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bits, TextUtils::BitsNeeded(c.a)) << c.a;
    // For each k from 1 to 31, the largest and the smallest k-bit values, 2^k - 1 and 2^(k-1),
    // both need k bits.
    for (int k = 1; k <= 31; ++k) {
        EXPECT_EQ(k, TextUtils::BitsNeeded((1u << k) - 1)) << k;
        EXPECT_EQ(k, TextUtils::BitsNeeded(1u << (k - 1))) << k;
    }
}

TEST(TextUtils, OneLineShowsEveryControlCharacterAsAQuestionMark)
{
    // C0 controls, DEL and the C1 range 0x80 to 0x9F become '?', while bytes from 0xA0 up stay.
    // The std::string and wxString forms must agree.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"EN_MULT 1\n2", "EN_MULT 1?2"},
        {std::string("a\0b\tc\rd\x1F", 8), "a?b?c?d?"},
        {"del\x7F", "del?"},
        {"c1 \x80\x85\x9F", "c1 ???"},
        // Printable ISO-8859-1 stays: the no-break space, letters, the last byte.
        {"\xA0\xE9\xFF ~", "\xA0\xE9\xFF ~"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, TextUtils::OneLine(c.text));
        EXPECT_EQ(Latin1ToWx(c.shown), TextUtils::OneLine(Latin1ToWx(c.text)));
    }
    // A character beyond ISO-8859-1, such as the line separator U+2028, cannot stand either.
    EXPECT_EQ("a?b", TextUtils::OneLine(wxString("a") + wxUniChar(0x2028) + "b"));
}

TEST(TextUtils, QuotedGivesALongTextsStartAndItsLength)
{
    // The "201 characters" row shows kQuotedLength is 200. Longer text is cut to that length and
    // followed by its full length grouped by thousands. In the last row, 1 + 199 + 1 + 15 * 1024 *
    // 1024 = 15,728,841. Control characters become '?' before the cut.
    const std::string start(TextUtils::kQuotedLength, 'x');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"1\n2\x7F\x85", "1?2??"},
        {start, start},
        {start + "y", start + "... (201 characters in all)"},
        {"\n" + start.substr(1) + "\n" + std::string(15 * 1024 * 1024, 'z'),
         "?" + start.substr(1) + "... (15,728,841 characters in all)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.quoted, TextUtils::Quoted(c.text)) << c.text.substr(0, 20);
        EXPECT_EQ(Latin1ToWx(c.quoted), TextUtils::Quoted(Latin1ToWx(c.text))) << c.text.substr(0, 20);
    }
}

TEST(TextUtils, WrapToWidthBreaksAtBlanksAfterSlashesAndWhereItMustAnywhere)
{
    // Every character 10 pixels wide: a width of 100 holds ten.
    const auto measure = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    // With room for ten characters, a line ends at the last blank that fits and that blank is
    // dropped. A slash stays at the end of its line, and the later of a blank and a slash is used.
    // With neither, the break falls after exactly ten characters. The text's own newlines start
    // fresh lines, and a character wider than the width gets a line to itself.
    const struct {
        const char* name;
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"fits", "short text", 100, "short text"},
        {"at the last blank that fits", "the host was lost", 100, "the host\nwas lost"},
        {"at the blank just after ten characters", "0123456789 abc", 100, "0123456789\nabc"},
        {"after the last slash", "http://127.0.0.1:40123/tgi/projects/x", 100,
         "http://\n127.0.0.1:\n40123/tgi/\nprojects/x"},
        {"not between the slashes of //", "http://abc", 60, "http:/\n/abc"},
        {"the later of a blank and a slash", "ab cd/efghijkl", 100, "ab cd/\nefghijkl"},
        {"anywhere without a blank or slash", "abcdefghijklmnopqrstuvwxyz", 100, "abcdefghij\nklmnopqrst\nuvwxyz"},
        {"the text's own breaks kept", "one two three\nfour five six seven", 100,
         "one two\nthree\nfour five\nsix seven"},
        {"a character wider than the width", "abc", 5, "a\nb\nc"},
        {"an empty text", "", 100, ""},
    };
    // The measure function comes from the caller, so these cases need no window or font.
    for (const auto& c : cases)
        EXPECT_EQ(c.wrapped, TextUtils::WrapToWidth(c.text, c.width, measure).ToStdString()) << c.name;
}
