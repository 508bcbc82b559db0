// Every part of the main window on screens of each size this binary is registered for
// (--screen), bare and under openbox: it lies on the screen, it can be read whole and the
// keys reach it, and nothing is said on stderr from the start to the end.
//
// The window used to fail here on a 640 x 480 screen: the frame kept its 607 pixels of height,
// its buttons off the screen; the "TGI Host" box stood wider than the screen or lost its last
// line, and a long URL did so on any screen; a focused mark's message ran off the screen's
// right edge; under openbox GTK complained at the start; the frame could be shrunk until its
// pages were a few pixels high and its buttons lay over the tabs, and GTK complained again;
// without a window manager a shrink narrower than the menu bar made GTK complain once more and
// a second shrink left the frame at the size forced on it; and the "CLI" grid kept the keyboard,
// so OK, Cancel and the tabs were out of the keys' reach.
#include "BoxLook.h"
#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/BitmapManager.h"
#include "framework/ExitStatus.h"
#include "framework/MessageBoxHook.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMark.h"
#include "support/GuiTestSupport.h"
#include "tamsel/HostActions.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselExtPageRules.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselParameters.h"
#include "tgi/ShuttleTgi.h"
#include "widgets/BookControls.h"
#include "widgets/ExtMessageBox.h"
#include "widgets/FitContent.h"
#include "widgets/FocusInView.h"

#include <functional>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/popupwin.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

namespace {
// A text without its blanks and line breaks: a wrapped text, broken within a word or not,
// has the same characters.
wxString Characters(const wxString& text)
{
    wxString characters;
    for (wxUniChar c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r')
            characters += c;
    return characters;
}

wxString ShownTexts(wxWindow* window)
{
    wxString texts;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts += " " + text->GetLabel();
        texts += " " + ShownTexts(child);
    }
    return texts;
}

// A rectangle as a reader wants to see it in a message.
std::string Text(const wxRect& rect)
{
    return std::to_string(rect.x) + ", " + std::to_string(rect.y) + " " + std::to_string(rect.width) + " x " +
           std::to_string(rect.height);
}

// A window's rectangle in the client area of its top-level window.
wxRect InClient(wxWindow* window)
{
    const wxWindow* top = wxGetTopLevelParent(window);
    return wxRect(top->ScreenToClient(window->GetScreenPosition()), window->GetSize());
}

// The scrolling window that a page shows its rows in.
wxWindow* ScrollingWindowOf(wxWindow* page)
{
    for (wxWindow* child : page->GetChildren()) {
        if (dynamic_cast<wxScrollHelper*>(child))
            return child;
        if (wxWindow* inner = ScrollingWindowOf(child))
            return inner;
    }
    return nullptr;
}

// The height of a page's first row as the user sees it: a grid's first row under its column
// labels, the first control of a scrolled panel, a line of text.
int FirstRowHeight(wxWindow* scrolling)
{
    if (auto* grid = dynamic_cast<wxGrid*>(scrolling))
        return grid->GetColLabelSize() + grid->GetRowSize(0);
    if (scrolling == ScrolledPage(gTamselPage))
        return gTamselPage->FindWindow(FindTamselParameter("APB_DWIDTH")->id)->GetSize().y;
    return scrolling->GetCharHeight();
}

// Whether the window's vertical scroll bar, where it shows, has what GTK needs to draw it whole.
::testing::AssertionResult ScrollBarWhole(wxWindow* scrolling)
{
    GtkWidget* widget = scrolling->GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(widget))
        return ::testing::AssertionFailure() << "no scrolled window";
    GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget));
    int least = 0, natural = 0;
    gtk_widget_get_preferred_height(bar, &least, &natural);
    const int got = gtk_widget_get_allocated_height(bar);
    if (gtk_widget_get_mapped(bar) && got < least)
        return ::testing::AssertionFailure() << "its scroll bar has " << got << " of the " << least << " pixels it needs";
    return ::testing::AssertionSuccess();
}

class ScreenFit : public RealBoxesTest
{
protected:
    void SetUp() override
    {
        RealBoxesTest::SetUp();
        if (!gBmpWarningSmall.IsOk()) // as the program's start makes them
            BitmapManager::CreateBuiltInBitmaps();
    }

public: // the steps that the table's rows take

    // The frame as the program starts it; under a host it is stripped as a host run strips it.
    void StartFrame(bool underHost)
    {
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone);
        if (underHost)
            SetHostToolMode();
        ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
        mpBook = gpTheFrame->mpPageBook;
    }

    // The keys go to the frame; once active, it no longer hands the focus to its first child.
    void TakeKeys()
    {
        gpTheFrame->Raise();
        ASSERT_TRUE(WaitUntil([] { return gpTheFrame->IsActive(); }, 5000));
    }

    void ShowPage(size_t page)
    {
        mpBook->SetSelection(page);
        ASSERT_TRUE(WaitUntil([&] { return mpBook->GetPage(page)->IsShownOnScreen(); }, 2000));
    }

    // The window of ours that holds the keyboard focus as GTK has it (a choice's focus lies
    // on a button inside it), the innermost one.
    wxWindow* Focused()
    {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gpTheFrame->GetHandle()));
        wxWindow* holder = nullptr;
        for (wxWindow* window = gpTheFrame; focus && window;) {
            wxWindow* inner = nullptr;
            for (wxWindow* child : window->GetChildren()) {
                GtkWidget* handle = child->GetHandle();
                if (!child->IsTopLevel() && handle && (handle == focus || gtk_widget_is_ancestor(focus, handle)))
                    inner = child;
            }
            if (inner)
                holder = inner;
            window = inner;
        }
        return holder;
    }

    bool FocusWithin(wxWindow* window)
    {
        for (wxWindow* focused = Focused(); focused; focused = focused->GetParent())
            if (focused == window)
                return true;
        return false;
    }

    // Clicks a cell of the "CLI" grid: it has the focus then.
    void FocusTheGrid()
    {
        ShowPage(mpBook->GetPageCount() - 1);
        wxGrid* grid = gpCommandLine->mpGrid;
        ASSERT_TRUE(WaitUntilOnScreen(grid->GetGridWindow()));
        // A click on a window the display server has not placed yet misses: it is clicked
        // again, a few times at most.
        bool reached = false;
        for (int attempt = 0; attempt < 3 && !reached; ++attempt) {
            const wxRect cell = grid->CellToRect(1, 1);
            const wxPoint centre = grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(cell.GetPosition()) +
                                                                         cell.GetSize() / 2);
            ASSERT_TRUE(RealInput("mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " click 1"));
            reached = WaitUntil([&] { return FocusWithin(grid) && grid->GetGridCursorRow() == 1; }, 2000);
        }
        ASSERT_TRUE(reached) << "the clicks did not reach the grid";
    }

    // Gives the focus to the pane of the page with the title.
    void FocusThePane(const wxString& title)
    {
        for (size_t i = 0; i < mpBook->GetPageCount(); ++i)
            if (mpBook->GetPageText(i) == title)
                ShowPage(i);
        wxWindow* pane = ScrollingWindowOf(mpBook->GetCurrentPage());
        ASSERT_EQ(title, mpBook->GetPageText(mpBook->GetSelection()));
        pane->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return FocusWithin(pane); }, 2000));
    }

    // Clicks a cell of the grid, presses the key and waits for what the condition says.
    void KeyFromTheGrid(const char* key, const std::function<bool()>& lands, const char* where)
    {
        FocusTheGrid();
        KeyAndWait(key, lands, where);
    }

    // Presses the key where the focus is and waits for what the condition says.
    void KeyAndWait(const char* key, const std::function<bool()>& lands, const char* where)
    {
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RealInput(std::string("key ") + key));
        EXPECT_TRUE(WaitUntil(lands, 2000)) << key << " did not reach " << where << " but "
                                            << (Focused() ? Focused()->GetClassInfo()->GetClassName() : L"nothing");
    }

    // Whether the tabs, OK and Cancel and, on every page, the first row and the scroll bar
    // show whole in the frame as it is now.
    void ExpectEverythingUsable(int tabRow)
    {
        const wxRect client(gpTheFrame->GetClientSize());
        const wxRect book = InClient(mpBook);
        EXPECT_TRUE(client.Contains(book)) << "the book at " << Text(book) << " in " << Text(client);
        for (int id : {wxID_OK, wxID_CANCEL}) {
            wxWindow* button = gpTheFrame->FindWindow(id);
            const wxRect rect = InClient(button);
            EXPECT_TRUE(client.Contains(rect)) << button->GetLabel() << " at " << Text(rect);
            EXPECT_GE(rect.height, button->GetBestSize().y) << button->GetLabel();
            EXPECT_GE(rect.y, book.GetBottom()) << button->GetLabel() << " lies over the book";
        }
        for (size_t i = 0; i < mpBook->GetPageCount(); ++i) {
            SCOPED_TRACE(mpBook->GetPageText(i));
            ShowPage(i);
            wxWindow* page = mpBook->GetPage(i);
            const wxRect area = InClient(page);
            EXPECT_GE(area.y - book.y, tabRow) << "the tabs are cut";
            EXPECT_TRUE(book.Contains(area)) << "the page at " << Text(area) << " in the book at " << Text(book);
            wxWindow* scrolling = ScrollingWindowOf(page);
            ASSERT_NE(nullptr, scrolling);
            EXPECT_TRUE(area.Contains(InClient(scrolling)));
            EXPECT_TRUE(WaitUntil([&] { return scrolling->GetClientSize().y >= FirstRowHeight(scrolling); }, 2000))
                << "its view is " << scrolling->GetClientSize().y << " high for a row of " << FirstRowHeight(scrolling);
            EXPECT_TRUE(WaitUntil([&] { return bool(ScrollBarWhole(scrolling)); }, 2000))
                << ScrollBarWhole(scrolling).message() << "; the view is " << Text(InClient(scrolling));
        }
    }

    // The frame pulled down to the size by a request through the display server, as a user's
    // drag asks the window manager for it: it stops at its minimum, where everything is
    // still of use.
    void ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize size)
    {
        const int tabRow = InClient(mpBook->GetPage(0)).y - InClient(mpBook).y;
        const wxSize least = gpTheFrame->GetMinSize();
        const wxRect before = OuterRect(gpTheFrame);
        const unsigned long window = gdk_x11_window_get_xid(gtk_widget_get_window(gpTheFrame->GetHandle()));
        ASSERT_TRUE(RealInput("windowsize " + std::to_string(window) + " " + std::to_string(size.x) + " " +
                              std::to_string(size.y)));
        // Until the toolkit has the size that the display server has (the window manager's, or
        // the one the frame asked back), no less than the minimum and, unless the frame stood at
        // its least height already, lower than before; then until the frame is drawn at it.
        EXPECT_TRUE(WaitUntil([&] {
            const wxRect now = OuterRect(gpTheFrame);
            return gpTheFrame->GetSize() == now.GetSize() && now.width >= least.x && now.height >= least.y &&
                   (now.height < before.height || before.height == least.y);
        }, 3000)) << "the frame is " << Text(OuterRect(gpTheFrame)) << " (" << gpTheFrame->GetSize().x << " x "
                  << gpTheFrame->GetSize().y << " to the toolkit), it was " << Text(before);
        ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
        const wxRect after = OuterRect(gpTheFrame);
        EXPECT_GE(after.width, least.x) << "the frame is " << Text(after) << ", its least size " << least.x << " x " << least.y;
        EXPECT_GE(after.height, least.y) << "the frame is " << Text(after) << ", its least size " << least.x << " x " << least.y;
        // Where the request lies below the minimum, the frame comes back to the minimum itself.
        if (size.x < least.x) {
            EXPECT_EQ(least.x, after.width) << "the frame is " << Text(after);
        }
        if (size.y < least.y) {
            EXPECT_EQ(least.y, after.height) << "the frame is " << Text(after);
        }
        ExpectEverythingUsable(tabRow);
        EXPECT_TRUE(WorkArea(gpTheFrame).Contains(after));
    }

    // The lost-host box after OK, for the URL, shows every line within the screen.
    void ExpectTheLostHostBoxWhole(const std::string& url)
    {
        const wxString message = "Cannot reach the TGI host \"" + url +
                                 "\": setValue: the host closed the connection without answering.\n" +
                                 WriteBackConsequence(TgiWriteOutcome());
        wxString shown;
        EXPECT_EQ("", ShowAndLook([&] { ShowMessageBox(message, "TGI Host", wxOK | wxICON_ERROR); },
                                  [](wxDialog* box) { return OuterRect(box); },
                                  [&](wxDialog* box) { shown = ShownTexts(box); }));
        EXPECT_EQ(Characters(message), Characters(shown));
    }

    // Every mark with a message, focused, shows it whole within the screen.
    void ExpectFocusedMarksMessagesOnTheScreen()
    {
        // A host's data width that is none of the choices gives the I/O marks a message.
        ShuttleStrings values;
        values.SetValue("APB_DWIDTH", "17");
        StorePagesValues(values, CurrentHostPages());
        gTamselPage->UpdateAll();
        std::vector<ValidationMark*> marks;
        std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                if (auto* mark = dynamic_cast<ValidationMark*>(child); mark && mark->IsEnabled())
                    marks.push_back(mark);
                collect(child);
            }
        };
        collect(gTamselPage);
        ASSERT_GE(marks.size(), 3u) << "the I/O marks show no message";
        // The marks stand 300 pixels from the screen's left edge: on a small screen their
        // messages, about 480 pixels wide, fit neither right nor left of their start there.
        const wxRect area = WorkArea(gpTheFrame);
        const int shift = area.x + 300 - marks[0]->GetScreenPosition().x;
        gpTheFrame->Move(gpTheFrame->GetPosition() + wxPoint(shift, 0));
        ASSERT_TRUE(WaitUntil([&] { return marks[0]->GetScreenPosition().x == area.x + 300; }, 3000))
            << "the frame did not move: the first mark stands at " << marks[0]->GetScreenPosition().x;
        for (ValidationMark* mark : marks) {
            const wxString message = mark->GetToolTipText();
            SCOPED_TRACE(message.ToStdString());
            mark->SetFocus();
            wxPopupWindow* tip = nullptr;
            wxStaticText* text = nullptr;
            ASSERT_TRUE(WaitUntil([&] {
                for (wxWindow* child : mark->GetChildren())
                    if (auto* popup = dynamic_cast<wxPopupWindow*>(child); popup && popup->IsShownOnScreen())
                        tip = popup;
                return tip != nullptr;
            }, 2000)) << "no message shows";
            for (wxWindow* child : tip->GetChildren())
                if (auto* label = dynamic_cast<wxStaticText*>(child))
                    text = label;
            ASSERT_NE(nullptr, text);
            EXPECT_EQ(Characters(message), Characters(text->GetLabel()));
            EXPECT_TRUE(area.Contains(tip->GetScreenRect()))
                << "the message stands at " << Text(tip->GetScreenRect()) << " on a screen of " << Text(area);
            wxClientDC dc(text);
            const wxSize needs = dc.GetMultiLineTextExtent(text->GetLabel());
            EXPECT_GE(text->GetSize().x, needs.x);
            EXPECT_GE(text->GetSize().y, needs.y);
            EXPECT_TRUE(tip->GetScreenRect().Contains(text->GetScreenRect()));
        }
    }

    ExtNotebook* mpBook = nullptr;
};

// The frame where the window manager leaves it: within the work area with OK and Cancel in it,
// at its content's size where that fits, else with a Parameters page that scrolls.
void ExpectTheFrameWithinTheScreen()
{
    const wxRect area = WorkArea(gpTheFrame);
    EXPECT_TRUE(WaitUntil([&] { return area.Contains(OuterRect(gpTheFrame)); }, 3000))
        << "the frame stands at " << Text(OuterRect(gpTheFrame)) << " on a work area of " << Text(area);
    const wxRect client(gpTheFrame->GetClientSize());
    for (int id : {wxID_OK, wxID_CANCEL}) {
        wxWindow* button = gpTheFrame->FindWindow(id);
        ASSERT_NE(nullptr, button);
        EXPECT_TRUE(client.Contains(InClient(button))) << button->GetLabel() << " lies outside the frame";
    }
    const wxSize content = ContentSize(gpTheFrame->GetSizer());
    if (content.y <= client.height) {
        EXPECT_EQ(content, gpTheFrame->GetClientSize());
        return;
    }
    wxScrolledWindow* page = ScrolledPage(gTamselPage);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(client.Contains(wxRect(InClient(page).GetPosition(), page->GetClientSize())));
    EXPECT_GT(page->GetVirtualSize().y, page->GetClientSize().y);
}

const std::string kLongUrl =
    "http://127.0.0.1:40123/tgi/projects/soc_top_level_design_2026/instances/tamsel_core_0/endpoint/";

struct WindowCase {
    const char* name;
    bool underHost; // the frame stripped as a host run strips it
    std::function<void(ScreenFit&)> check;
};
} // namespace

TEST_F(ScreenFit, EveryPartOfTheWindowLiesOnTheScreenReadsWholeAndTakesTheKeys)
{
    ASSERT_EQ(0, std::system("command -v xdotool >/dev/null")) << "xdotool is needed (scripts/setup)";
    const WindowCase cases[] = {
        {"the frame lies within the screen", false, [](ScreenFit&) { ExpectTheFrameWithinTheScreen(); }},
        {"the lost-host box with a short URL", false,
         [](ScreenFit& t) { t.ExpectTheLostHostBoxWhole("http://127.0.0.1:40123/tgi"); }},
        {"the lost-host box with a URL of 97 characters", false, [](ScreenFit& t) { t.ExpectTheLostHostBoxWhole(kLongUrl); }},
        {"the lost-host box with a URL of 196 characters", false,
         [](ScreenFit& t) { t.ExpectTheLostHostBoxWhole(kLongUrl + kLongUrl.substr(7)); }},
        {"under a host, a focused mark shows its message within the screen", true,
         [](ScreenFit& t) { t.ExpectFocusedMarksMessagesOnTheScreen(); }},
        {"a forced shrink stops where everything is of use", false,
         [](ScreenFit& t) { t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(200, 100)); }},
        {"under a host, a forced shrink stops where everything is of use", true,
         [](ScreenFit& t) { t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(200, 100)); }},
        // Narrower than the menu bar: without a window manager GTK used to lay the bar out
        // below its minimum, and complain, before the frame's minimum took hold again.
        {"a forced shrink narrower than the menu bar stops where everything is of use", false,
         [](ScreenFit& t) { t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(120, 300)); }},
        {"a forced shrink to 100 x 100 stops where everything is of use", false,
         [](ScreenFit& t) { t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(100, 100)); }},
        // GTK asks for its minimum only when that differs from what it asked for last.
        {"a second forced shrink stops where everything is of use too", false,
         [](ScreenFit& t) {
             t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(200, 100));
             t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(100, 100));
         }},
        {"under a host, a forced shrink to 100 x 100 stops where everything is of use", true,
         [](ScreenFit& t) { t.ExpectAForcedShrinkStopsWhereEverythingIsUsable(wxSize(100, 100)); }},
        {"Tab leaves the grid for OK", false,
         [](ScreenFit& t) {
             t.KeyFromTheGrid("Tab", [&] { return t.Focused() == gpTheFrame->FindWindow(wxID_OK); }, "OK");
         }},
        {"Shift+Tab leaves the grid for the tabs", false,
         [](ScreenFit& t) { t.KeyFromTheGrid("shift+Tab", [&] { return t.Focused() == t.mpBook; }, "the tabs"); }},
        {"Ctrl+Tab leaves the grid for OK, as it leaves every page", false,
         [](ScreenFit& t) {
             t.KeyFromTheGrid("ctrl+Tab", [&] { return t.Focused() == gpTheFrame->FindWindow(wxID_OK); }, "OK");
         }},
        {"Ctrl+Shift+Tab leaves the grid for the tabs", false,
         [](ScreenFit& t) { t.KeyFromTheGrid("ctrl+shift+Tab", [&] { return t.Focused() == t.mpBook; }, "the tabs"); }},
        {"Ctrl+Page Up shows the page before", false,
         [](ScreenFit& t) {
             const int before = static_cast<int>(t.mpBook->GetPageCount()) - 2;
             t.KeyFromTheGrid("ctrl+Prior", [&] { return t.mpBook->GetSelection() == before; }, "the page before");
         }},
        {"Ctrl+Page Down shows the first page", false,
         [](ScreenFit& t) {
             t.KeyFromTheGrid("ctrl+Next", [&] { return t.mpBook->GetSelection() == 0; }, "the first page");
         }},
        {"Ctrl+Tab leaves the editor for the next stop, Format", false,
         [](ScreenFit& t) {
             t.FocusThePane("Program");
             wxWindow* format = wxWindow::FindWindowByLabel("Format", gpTheFrame);
             t.KeyAndWait("ctrl+Tab", [&] { return format && t.Focused() == format; }, "Format");
         }},
        {"Ctrl+Page Up from the analysis report shows the page before", false,
         [](ScreenFit& t) {
             t.FocusThePane("Analysis");
             const int before = t.mpBook->GetSelection() - 1;
             t.KeyAndWait("ctrl+Prior", [&] { return t.mpBook->GetSelection() == before; }, "the page before");
         }},
        {"Down moves the grid's cursor and keeps the focus", false,
         [](ScreenFit& t) {
             wxGrid* grid = gpCommandLine->mpGrid;
             t.KeyFromTheGrid("Down", [&] { return grid->GetGridCursorRow() == 2 && t.FocusWithin(grid); },
                              "the next row");
         }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        StartFrame(c.underHost);
        if (!HasFatalFailure())
            TakeKeys();
        if (!HasFatalFailure())
            c.check(*this);
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        EXPECT_EQ("", ::testing::internal::GetCapturedStderr()) << "stderr from the start to the end";
    }
}
