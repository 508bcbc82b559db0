// Every fixed text of the window as the display gets it: the frame's pages, tabs, menus,
// tips and help, the editor's pop-up menu, the About and Help boxes, the message boxes and
// the data-width note, the rules' messages and the assembler's messages on the "Analysis"
// page and the line marks. Single-byte texts reach the toolkit through the Latin-1 seam, HTML
// through the HTML pane; a byte 0x80 to 0x9F there is a control character that the display
// shows as a box instead of the character the text means.
#include "app/AboutDialog.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tamsel/TamselProgramPage.h"
#include "tamsel/ValidationRules.h"
#include "widgets/BookControls.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtEditPopUp.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/ExtMessageBox.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/ctrlsub.h>
#include <wx/grid.h>
#include <wx/menu.h>

namespace {

bool IsControlCharacter(wxUniChar c)
{
    const auto code = c.GetValue();
    return (code < 0x20 && code != '\t' && code != '\n' && code != '\r') || (code >= 0x7F && code <= 0x9F);
}

// The texts that a display shows, each with where it came from; what holds a control
// character.
class ShownTexts
{
public:
    void Add(const wxString& where, const wxString& text)
    {
        for (size_t i = 0; i < text.length(); ++i)
            if (IsControlCharacter(text[i]))
                msProblems += wxString::Format("%s: \"%s\" holds U+%04X at %d\n", where, text,
                                               static_cast<unsigned>(text[i].GetValue()),
                                               static_cast<int>(i));
        ++miTexts;
    }

    // The window and everything inside it that shows a text of its own.
    void AddWindow(wxWindow* window)
    {
        const wxString where = window->GetClassInfo()->GetClassName();
        Add(where, window->GetLabel());
        Add(where + " tip", window->GetToolTipText());
        if (auto* html = dynamic_cast<wxHtmlWindow*>(window))
            Add(where, html->ToText());
        if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
            for (const wxString& item : items->GetStrings())
                Add(where + " entry", item);
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
            for (size_t i = 0; i < book->GetPageCount(); ++i)
                Add(where + " tab", book->GetPageText(i));
        if (auto* grid = dynamic_cast<wxGrid*>(window)) {
            for (int column = 0; column < grid->GetNumberCols(); ++column)
                Add(where + " column", grid->GetColLabelValue(column));
            for (int row = 0; row < grid->GetNumberRows(); ++row) {
                Add(where + " row", grid->GetRowLabelValue(row));
                Add(where + " key", grid->GetCellValue(row, 0));
            }
        }
        for (wxWindow* child : window->GetChildren())
            AddWindow(child);
    }

    void AddMenu(const wxString& where, wxMenu* menu)
    {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            Add(where, item->GetItemLabel());
            Add(where + " help", item->GetHelp());
            if (item->GetSubMenu())
                AddMenu(where, item->GetSubMenu());
        }
    }

    wxString msProblems;
    int miTexts = 0;
};

class FixedTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone); // as after a successful start-up
    }
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    ShownTexts mTexts;
};

TEST_F(FixedTexts, TheFramesPagesMenusAndHelpShowNoControlCharacter)
{
    gpTheFrame->ShowHelp("Parameters"); // the help pane's text for a topic
    mTexts.AddWindow(gpTheFrame);
    wxMenuBar* bar = gpTheFrame->GetMenuBar();
    ASSERT_NE(nullptr, bar);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        mTexts.Add("menu", bar->GetMenuLabel(i));
        mTexts.AddMenu(bar->GetMenuLabel(i), bar->GetMenu(i));
    }
    ASSERT_NE(nullptr, gTamselProgramPage);
    ExtEditPopUp popUp(gTamselProgramPage->mpEditor);
    mTexts.AddMenu("editor pop-up", &popUp);
    EXPECT_GT(mTexts.miTexts, 100);
    EXPECT_TRUE(mTexts.msProblems.empty()) << mTexts.msProblems;
}

TEST_F(FixedTexts, TheBoxesShowNoControlCharacterAndTheNoteItsQuotationMarks)
{
    for (bool help : {false, true}) {
        AboutDialog* about = new AboutDialog(gpTheFrame, help);
        mTexts.AddWindow(about);
        about->Destroy();
    }
    ExtMessageBox* question = new ExtMessageBox("Validation", kMessageBoxStyle, nullptr);
    question->LayoutInvalidConfig();
    mTexts.AddWindow(question);
    question->Destroy();

    ExtMessageBox* note = new ExtMessageBox("Note:", kMessageBoxStyle, nullptr);
    note->msDetail = DataWidthNoteText();
    note->LayoutMessage(wxString(), wxOK);
    mTexts.AddWindow(note);
    wxString shown;
    for (wxWindow* child : note->GetChildren())
        if (auto* html = dynamic_cast<ExtHtmlWindow*>(child))
            shown = html->ToText();
    note->Destroy();
    wxTheApp->ProcessIdle();
    const wxString quoted = wxString("Tamsel") + wxUniChar(0x2019) + "s ";
    EXPECT_NE(wxNOT_FOUND, shown.Find(quoted + "instruction store NVM.")) << shown;
    EXPECT_NE(wxNOT_FOUND, shown.Find(quoted + "master interface")) << shown;
    EXPECT_TRUE(mTexts.msProblems.empty()) << mTexts.msProblems;
}

// The rules' messages of every family, as the marks and the help pane show them, and the
// assembler's, as the "Analysis" page and the line marks show them.
TEST_F(FixedTexts, TheRulesAndTheAssemblersMessagesShowNoControlCharacter)
{
    for (const char* family : {"", "AMBERLY", "CORVAX2", "DELTARA2", "DELTARA4", "KESTA4", "KESTA5",
                               "MIRAVEL", "MIRAVELSOC"})
        mTexts.Add(wxString("rules of ") + family, ValidationScript(family));

    ASSERT_NE(nullptr, gTamselProgramPage);
    ExtEditCtrl* editor = gTamselProgramPage->mpEditor;
    const std::string faults =
        ReadTestBytes((SourceDir() + "/Tests/assembler/cases/errors.tms").ToStdString());
    ASSERT_FALSE(faults.empty());
    editor->mText = "#IF NOPE\n#ELSE\n#ELSE\n#ENDIF\n#ENDIF\n" + Latin1ToWx(faults);
    editor->mbParsed = false;
    editor->Reparse();
    gTamselProgramPage->ShowAnalysis();
    ExtNotebook* book = gpTheFrame->mpPageBook;
    book->SetSelection(book->FindPage(gTamselProgramPage) + 1);
    int messages = 0;
    for (int line = 0; line < editor->LineCount(); ++line) {
        const wxString message = editor->GetLineMessage(line);
        messages += message.empty() ? 0 : 1;
        mTexts.Add(wxString::Format("line %d", line + 1), message);
    }
    EXPECT_GT(messages, 20);
    mTexts.AddWindow(gTamselProgramPage->mpAnalysisPane);
    EXPECT_TRUE(mTexts.msProblems.empty()) << mTexts.msProblems;
}

} // namespace
