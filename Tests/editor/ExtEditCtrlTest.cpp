// The source editor's windows under a real display: key and mouse events through the
// event tables, the clipboard, the change notices and the painted lines.
#include "editor/EditorWindowTest.h"

#include "widgets/ExtEditPopUp.h"
#include "widgets/ExtVListBox.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <wx/clipbrd.h>

namespace {

// Whether some pixel in the columns x0 to x1 - 1 is near the colour (glyph edges are
// smoothed, so the text colour shows only near its strokes' cores).
bool HasColour(const wxImage& image, int x0, int x1, int r, int g, int b)
{
    const auto near = [](int a, int want) { return std::abs(a - want) < 60; };
    for (int x = std::max(x0, 0); x < std::min(x1, image.GetWidth()); ++x) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            if (near(image.GetRed(x, y), r) && near(image.GetGreen(x, y), g) &&
                near(image.GetBlue(x, y), b))
                return true;
        }
    }
    return false;
}

bool AllWhite(const wxImage& image, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                return false;
        }
    }
    return true;
}

TEST_F(EditorWindow, ATypedCharacterChangesTheTextAndNotifiesOnce)
{
    SetText("HALT\n");
    Click(wxEVT_LEFT_DOWN, TextX(2), 0);
    Type('x', 'x');
    EXPECT_EQ("HAxLT\n", mpEditor->mText);
    EXPECT_EQ(1, mpPanel->miNotices);
    EXPECT_EQ(1, mpPanel->miEditEvents);
    // Only the two passes of one colouring per key.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), mEngine.mPasses);
}

TEST_F(EditorWindow, KeysThatChangeNothingNotifyNothing)
{
    SetText("HALT\n");
    Click(wxEVT_LEFT_DOWN, TextX(0), 0);
    Type(WXK_UP, WXK_NONE);
    Type(WXK_NONE, 0x20AC); // beyond Latin-1
    Type('z', 26, true);    // Ctrl+Z
    Type(WXK_F5, WXK_NONE);
    EXPECT_EQ("HALT\n", mpEditor->mText);
    EXPECT_EQ(0, mpPanel->miNotices);
    EXPECT_EQ(0, mpPanel->miEditEvents);
}

TEST_F(EditorWindow, KeyEventsReachTheKeyTable)
{
    struct Case
    {
        int keyCode;
        int unicode;
        EditKey key;
        int character;
    } cases[] = {
        {WXK_LEFT, WXK_NONE, EditKey::Left, 0},
        {WXK_PAGEDOWN, WXK_NONE, EditKey::PageDown, 0},
        {WXK_RETURN, WXK_RETURN, EditKey::Enter, 0},
        {WXK_BACK, WXK_BACK, EditKey::Back, 0},
        {WXK_DELETE, WXK_DELETE, EditKey::Delete, 0},
        {WXK_TAB, WXK_TAB, EditKey::Tab, 0},
        {WXK_NUMPAD_ENTER, WXK_RETURN, EditKey::Other, 0},
        {'a', 'a', EditKey::Char, 'a'},
        {0xE9, 0xE9, EditKey::Char, 0xE9},
        {WXK_NONE, 0x20AC, EditKey::Char, 0x20AC},
        {WXK_NONE, WXK_NONE, EditKey::Other, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode);
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = c.keyCode;
        event.m_uniChar = static_cast<wxChar>(c.unicode);
        const EditKeyPress press = ExtEditCtrl::KeyPressOf(event);
        EXPECT_EQ(c.key, press.mKey);
        EXPECT_EQ(c.character, press.mChar);
    }
}

// The display's clipboard is shared by every test process on it: this is the one test
// case that uses it.
TEST_F(EditorWindow, ClipboardRoundTripAndPasteEntry)
{
    SetText("AB\nCD");
    mpEditor->miSelStart = 2;
    mpEditor->miSelEnd = 5;
    mpEditor->SetCaret(5);
    Type('c', 3, true);
    {
        wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        wxTextDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        EXPECT_EQ("B\r\nC", data.GetText());
        wxTheClipboard->SetData(new wxTextDataObject(L"x\r\ny\u20AC"));
    }
    Type('v', 22, true);
    EXPECT_EQ("Ax\ny?D", mpEditor->mText);
    EXPECT_EQ(1, mpPanel->miNotices);
    EXPECT_TRUE(mpEditor->CanPaste());

    // The context menu offers Paste only for non-empty text.
    SetText("AB\nCD");
    {
        wxClipboardLocker locker;
        wxTheClipboard->SetData(new wxTextDataObject(""));
    }
    struct Case
    {
        int selStart;
        int selEnd;
        bool clipboardText;
    } cases[] = {{-1, -1, false}, {2, 4, false}, {-1, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selStart);
        if (c.clipboardText) {
            wxClipboardLocker locker;
            wxTheClipboard->SetData(new wxTextDataObject("Z"));
        }
        mpEditor->SetSelection(c.selStart, c.selEnd);
        ExtEditPopUp menu(mpEditor);
        const bool selection = c.selStart != c.selEnd;
        const struct
        {
            const char* label;
            bool enabled;
        } entries[] = {{"Undo", false}, {"Redo", false},           {"Cut", selection},
                       {"Copy", selection}, {"Paste", c.clipboardText}, {"Delete", selection},
                       {"Select All", true}};
        for (const auto& entry : entries) {
            const int id = menu.FindItem(entry.label);
            ASSERT_NE(wxNOT_FOUND, id) << entry.label;
            EXPECT_EQ(entry.enabled, menu.IsEnabled(id)) << entry.label;
        }
    }
}

TEST_F(EditorWindow, ClicksPlaceTheCaretOutsideTheGutter)
{
    SetText("ABC\nDEF");
    Click(wxEVT_LEFT_DOWN, TextX(1), 1);
    EXPECT_EQ(6, mpEditor->miCaret);
    EXPECT_EQ(1, mpEditor->miCaretLine);
    EXPECT_EQ(1, mpEditor->miHot);

    // The gutter marks the line and leaves caret and selection alone.
    Click(wxEVT_LEFT_DOWN, 5, 0);
    EXPECT_EQ(6, mpEditor->miCaret);
    EXPECT_FALSE(mpEditor->HasSelection());
    EXPECT_EQ((std::vector<int>{-1}), mpEditor->mMarks);

    // The marker column of a line without a message does nothing.
    Click(wxEVT_LEFT_DOWN, mpEditor->GetClientSize().GetWidth() - 5, 0);
    EXPECT_EQ(6, mpEditor->miCaret);

    // Dragging selects from the caret.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(TextX(0), 2));
    motion.SetLeftDown(true);
    mpEditor->GetEventHandler()->ProcessEvent(motion);
    EXPECT_EQ(1, mpEditor->miSelStart);
    EXPECT_EQ(6, mpEditor->miSelEnd);

    // Below the last line nothing happens.
    Click(wxEVT_LEFT_DOWN, TextX(0), 10);
    EXPECT_EQ(6, mpEditor->miCaret);
}

TEST_F(EditorWindow, DoubleClickSelectsAWord)
{
    SetText("NOP JUMP $Loop");
    Click(wxEVT_LEFT_DOWN, TextX(6), 0);
    Click(wxEVT_LEFT_DCLICK, TextX(6), 0);
    EXPECT_EQ(5, mpEditor->miSelStart);
    EXPECT_EQ(9, mpEditor->miSelEnd);
}

TEST_F(EditorWindow, ContextMenuCommandsEditAndNotify)
{
    SetText("AB\nCD");
    mpEditor->SetCaret(5);
    mpEditor->SetSelection(2, 5);
    ExtEditPopUp menu(mpEditor);
    wxCommandEvent erase(wxEVT_MENU, menu.FindItem("Delete"));
    menu.ProcessEvent(erase);
    EXPECT_EQ("AD", mpEditor->mText);
    EXPECT_EQ(1, mpPanel->miNotices);
    wxCommandEvent selectAll(wxEVT_MENU, menu.FindItem("Select All"));
    menu.ProcessEvent(selectAll);
    EXPECT_EQ(1, mpEditor->miSelStart);
    EXPECT_EQ(3, mpEditor->miSelEnd);
    EXPECT_EQ(1, mpPanel->miNotices);
}

TEST_F(EditorWindow, ALineWithAMessageShowsItsMarker)
{
    mEngine.mMessages[1] = "Unknown label";
    SetText("NOP\nJUMP $X\nHALT");
    const int width = mpEditor->GetClientSize().GetWidth();
    const wxImage marked = PaintLine(1);
    const wxImage plain = PaintLine(0);
    EXPECT_FALSE(AllWhite(marked, width - 15, width));
    EXPECT_TRUE(AllWhite(plain, width - 15, width));

    // Without an engine no line has a marker.
    mpEditor->mpMarkUp = nullptr;
    EXPECT_TRUE(AllWhite(PaintLine(1), width - 15, width));
}

TEST_F(EditorWindow, StylesArePaintedInTheirColours)
{
    mEngine.mAnswer = "A\xAC" "3B";
    SetText("AB");
    const wxImage line = PaintLine(0);
    const int w = mpEditor->miCharWidth;
    EXPECT_TRUE(HasColour(line, TextX(0), TextX(0) + w - 1, 0, 0, 0));
    EXPECT_FALSE(HasColour(line, TextX(0), TextX(0) + w - 1, 255, 0, 0));
    EXPECT_TRUE(HasColour(line, TextX(1), TextX(1) + w - 1, 255, 0, 0));

    // The selection's background.
    mpEditor->miSelStart = 1;
    mpEditor->miSelEnd = 2;
    mpEditor->UpdateSelectionRuns();
    EXPECT_TRUE(HasColour(PaintLine(0), TextX(0), TextX(0) + w - 1, 50, 50, 50));
}

// Whether the columns x0 to x1 - 1 of both pictures are the same.
bool SameColumns(const wxImage& a, const wxImage& b, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        for (int y = 0; y < a.GetHeight(); ++y) {
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                return false;
        }
    }
    return true;
}

// A character that the toolkit would lay out as a line break or without width, or as a box
// wider than a cell, is drawn as a mark in a cell of its own: the text on either side shows as
// it does around a blank, a click after it places the caret where the columns say, and a
// selected mark takes the selection's colours.
TEST_F(EditorWindow, AControlCharacterIsAMarkInACellOfItsOwn)
{
    SetText("ab cd");
    const wxImage blank = PaintLine(0);
    for (const char* mark : {"\r", "\xAD", "\x01", "\t", "\x1B", "\x1F", "\x7F", "\x85", "\x9F"}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(*mark)));
        SetText(std::string("ab") + mark + "cd");
        mpEditor->miCaretLine = -1; // no caret in the pictures
        const wxImage line = PaintLine(0);
        EXPECT_TRUE(SameColumns(line, blank, TextX(0) - 1, TextX(2) - 1)) << "ab";
        EXPECT_TRUE(SameColumns(line, blank, TextX(3) - 1, TextX(5) - 1)) << "cd";
        EXPECT_TRUE(HasColour(line, TextX(2) - 1, TextX(3) - 1, 0, 0, 0)) << "the mark";
        Click(wxEVT_LEFT_DOWN, TextX(4), 0);
        EXPECT_EQ(5, mpEditor->miCaret) << "before the d";
        mpEditor->miSelStart = 3;
        mpEditor->miSelEnd = 4;
        mpEditor->UpdateSelectionRuns();
        mpEditor->miCaretLine = -1;
        const wxImage selected = PaintLine(0);
        EXPECT_TRUE(HasColour(selected, TextX(2) - 1, TextX(3) - 1, 50, 50, 50)) << "the selection's background";
        EXPECT_TRUE(SameColumns(selected, blank, TextX(3) - 1, TextX(5) - 1)) << "cd after the selection";
    }
}

TEST_F(EditorWindow, ANewEditorShowsNoInstructionsUntilItsFirstReparse)
{
    EXPECT_TRUE(mpEditor->mbEmpty);
    EXPECT_TRUE(HasColour(PaintLine(0), 17, 100, 0, 0, 0));
    SetText("");
    EXPECT_FALSE(mpEditor->mbEmpty);
    EXPECT_EQ(1, mpEditor->LineCount());
    EXPECT_TRUE(AllWhite(PaintLine(0), 17, 100));
}

TEST_F(EditorWindow, ShrinkingTheTextKeepsPaintingAndTyping)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "NOP\n";
    SetText(text);
    mpEditor->SetCaret(static_cast<int>(text.size()) + 1);
    Pump();
    mpEditor->mText = "HALT";
    mpEditor->Reparse();
    mpEditor->Update();
    Pump();
    EXPECT_EQ(5, mpEditor->miCaret);
    Type('x', 'x');
    EXPECT_EQ("HALTx", mpEditor->mText);
}

// A line of each shape and its mark-up: a start, then a piece repeated.
struct LineShape
{
    const char* name;
    std::string start, piece;             // the text
    std::string markedStart, markedPiece; // the same as the engine marks it up ('~': a switch)

    std::string Text(size_t pieces) const { return start + Repeat(piece, pieces); }
    std::string MarkedUp(size_t pieces) const
    {
        std::string marked = markedStart + Repeat(markedPiece, pieces);
        std::replace(marked.begin(), marked.end(), '~', static_cast<char>(kMarkUpSwitch));
        return marked;
    }
    static std::string Repeat(const std::string& piece, size_t count)
    {
        std::string text;
        text.reserve(piece.size() * count);
        for (size_t i = 0; i < count; ++i)
            text += piece;
        return text;
    }
};

// The least time, in microseconds, that painting the line took in five paints.
long LeastPaintTime(const std::function<void()>& paint)
{
    long least = std::numeric_limits<long>::max();
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        paint();
        const auto taken = std::chrono::steady_clock::now() - start;
        least = std::min<long>(least, std::chrono::duration_cast<std::chrono::microseconds>(taken).count());
    }
    return least;
}

// Every control character, and the soft hyphen, once.
std::string ControlsAndSoftHyphen()
{
    std::string text;
    for (int code = 0; code < 0xA0; ++code)
        if (code < 0x20 || code >= 0x7F)
            text += static_cast<char>(code == '\n' ? '\r' : code);
    return text + "\xAD";
}

// A line of 1 MiB, with the caret at its start, in its middle and at its end, is drawn within
// a few times what a line of its first 800 characters takes, and shows what that short line
// shows drawn whole, piece by piece, on a line wide enough for all of it: whatever characters
// it holds, among them ones that the toolkit would lay out as a line break or without width.
TEST_F(EditorWindow, ALineOf1MiBCostsWhatItShows)
{
    const std::string controls = ControlsAndSoftHyphen();
    const LineShape shapes[] = {
        {"an expression", "#IF 1", "+1", "~2#IF~0 ~21", "~0+~21"},
        {"a comment", "//", " a comment", "~4//", " a comment"},
        {"a label", "$L", "abel", "~2$L", "abel"},
        {"a comment of text joined by carriage returns", "//", "ab\rcd", "~4//", "ab\rcd"},
        {"a comment of soft hyphens", "//", "\xAD", "~4//", "\xAD"},
        {"a faulty line of control characters", "X", controls, "~3X", controls},
    };
    const size_t kMiB = 1 << 20;
    const int width = mpEditor->GetClientSize().GetWidth();
    for (const LineShape& shape : shapes) {
        const size_t longPieces = kMiB / shape.piece.size();
        const size_t shortPieces = 800 / shape.piece.size();
        const int length = static_cast<int>(shape.Text(longPieces).size());
        const int shortLength = static_cast<int>(shape.Text(shortPieces).size());
        ASSERT_GT(shortLength * mpEditor->miCharWidth, 2 * width) << "the short line reaches well beyond the window";
        for (const int caret : {1, length / 2, length + 1}) {
            SCOPED_TRACE(std::string(shape.name) + ", caret at " + std::to_string(caret));
            mEngine.mAnswer = shape.MarkedUp(longPieces);
            SetText(shape.Text(longPieces));
            mpEditor->SetCaret(caret);
            const wxImage drawn = PaintLine(0);
            const long longTime = LeastPaintTime([&] { PaintLine(0); });

            mEngine.mAnswer = shape.MarkedUp(shortPieces);
            SetText(shape.Text(shortPieces));
            mpEditor->SetCaret(std::min(caret, shortLength + 1));
            const long shortTime = LeastPaintTime([&] { PaintLine(0); });
            const wxImage whole = PaintLine(0, 20 * width).GetSubImage(wxRect(0, 0, width, drawn.GetHeight()));
            EXPECT_LE(longTime, 3 * shortTime + 250) << longTime << " us, against " << shortTime << " us";
            ASSERT_EQ(whole.GetSize(), drawn.GetSize());
            EXPECT_EQ(0, std::memcmp(whole.GetData(), drawn.GetData(), 3 * width * drawn.GetHeight()))
                << "the pixels differ";
        }
    }
}

TEST_F(EditorWindow, LinesAreItemsOfTheCharacterHeight)
{
    std::string text = "A";
    for (int i = 1; i < 40; ++i)
        text += "\nB";
    SetText(text);
    EXPECT_EQ(40, mpEditor->miCount);
    EXPECT_EQ(40 * mpEditor->miCharHeight, mpEditor->TotalHeight());
    EXPECT_EQ(40 * mpEditor->miCharHeight, mpEditor->GetVirtualSize().GetHeight());
    EXPECT_EQ(1, mpEditor->LineAtY(0, mpEditor->miCharHeight));
}

// A plain list that counts its selection notices.
class CountingList : public ExtVListBox
{
public:
    CountingList(wxWindow* parent, int count)
        : ExtVListBox(parent, wxID_ANY, wxPoint(0, 0), wxSize(200, 100), count, 0, "list")
    {
    }
    void OnSelect(wxCommandEvent& event) override { mSelected.push_back(event.GetInt()); }
    std::vector<int> mSelected;
};

class ListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpFrame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(240, 160));
        mpFrame->Show();
        Pump();
    }
    void TearDown() override
    {
        mpFrame->Destroy();
        Pump();
    }
    wxFrame* mpFrame = nullptr;
};

TEST_F(ListWindow, AnEmptyListHitsNothing)
{
    auto* list = new CountingList(mpFrame, 0);
    for (int y : {-1, 0, 5, 100})
        EXPECT_EQ(-1, list->LineAtY(0, y));
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(5, 5));
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(list->mSelected.empty());
    EXPECT_EQ(-1, list->miHot);
}

TEST_F(ListWindow, ItemsAndScrollRange)
{
    auto* list = new CountingList(mpFrame, 10);
    const int client = list->GetClientSize().GetHeight();
    EXPECT_EQ(170 + client - 20, list->GetVirtualSize().GetHeight());
    list->mbExtraRoom = false;
    list->SetCount(12);
    EXPECT_EQ(204, list->GetVirtualSize().GetHeight());
    struct Case
    {
        int y;
        int item;
    } cases[] = {{0, 0}, {16, 0}, {17, 1}, {203, 11}, {204, -1}, {-3, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.item, list->LineAtY(0, c.y)) << c.y;
}

TEST_F(ListWindow, MovingTheCurrentItem)
{
    auto* list = new CountingList(mpFrame, 10);
    list->MoveCurrent(1);
    EXPECT_EQ(0, list->miCurrent);
    list->MoveCurrent(-1); // off the top: nothing, no notice
    EXPECT_EQ(0, list->miCurrent);
    EXPECT_EQ((std::vector<int>{0}), list->mSelected);
    list->MoveCurrent(9);
    EXPECT_EQ(9, list->miCurrent);
    list->MoveCurrent(1);
    EXPECT_EQ((std::vector<int>{0, 9}), list->mSelected);

    // A click selects the item under the mouse and notifies.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(5, 17 * 2 + 3));
    list->Scroll(0, 0);
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(2, list->miHot);
    EXPECT_EQ(2, list->miCurrent);
    EXPECT_EQ((std::vector<int>{0, 9, 2}), list->mSelected);
}

} // namespace
