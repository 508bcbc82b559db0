#pragma once
// A text model with an in-memory clipboard and recorded window requests, and a notation
// for texts with a caret and a selection: "A[BC]|D" is the text "ABCD" with the
// characters B and C selected and the caret before D.

#include "framework/EditorModel.h"
#include "framework/MarkUp.h"

#include <map>
#include <string>
#include <vector>

class TestModel : public EditorModel
{
public:
    // Sets the text, colours it and places the caret and selection of the notation.
    explicit TestModel(const std::string& notation);
    // The text with the caret and selection, in the notation.
    std::string Notation() const;

    std::string mClipboard;
    bool mbClipboardHasText = false;
    int miNotices = 0;
    int miClientHeight = 0;
    std::vector<int> mShownLines;

protected:
    void ViewShowLine(int line) override { mShownLines.push_back(line); }
    int ViewClientHeight() const override { return miClientHeight; }
    void ViewNotifyParent() override { ++miNotices; }
    bool ViewPutClipboard(const wxString& text) override;
    bool ViewGetClipboard(wxString& text) override;
};

// An engine that answers with a fixed marked-up text and fixed line messages.
class FixedMarkUp : public MarkUp
{
public:
    wxString GetLineMessage(int line) override;
    wxString MarkUpText(int pass, const wxString& text) override;

    std::string mAnswer;             // "" answers with the text itself
    std::map<int, std::string> mMessages;
    std::vector<int> mPasses;
};

EditKeyPress Key(EditKey key, bool shift = false, bool ctrl = false, bool alt = false);
EditKeyPress Char(int code, bool ctrl = false);
