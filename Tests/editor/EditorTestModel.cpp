/*
 * Implements the test doubles: a notation parser and printer around EditorModel, an in-memory
 * clipboard, a mark-up engine that records its passes, and builders for key presses.
 */
#include "editor/EditorTestModel.h"

#include "framework/Latin1.h"

TestModel::TestModel(const std::string& notation)
{
    std::string text;
    int caret = -1;
    int selStart = -1;
    int selEnd = -1;
    for (char c : notation) {
        // Each marker takes the 1-based position of the next character and adds nothing to the
        // text.
        const int pos = static_cast<int>(text.size()) + 1;
        if (c == '|')
            caret = pos;
        else if (c == '[')
            selStart = pos;
        else if (c == ']')
            selEnd = pos;
        else
            text += c;
    }
    mText = Latin1ToWx(text);
    Reparse();
    if (caret > 0)
        SetCaret(caret);
    miSelStart = selStart;
    miSelEnd = selEnd;
    UpdateSelectionRuns();
    // Counts the starting text as already notified and drops the show-line request from SetCaret,
    // so tests see only later changes.
    mLastNotifiedText = mText;
    mbNeedsRefresh = false;
    mShownLines.clear();
}

std::string TestModel::Notation() const
{
    const std::string text = WxToLatin1(mText);
    std::string out;
    // Runs one past the last character so that end markers print. At one position ']' comes before
    // '[', and both come before '|'.
    for (size_t i = 0; i <= text.size(); ++i) {
        const int pos = static_cast<int>(i) + 1;
        if (HasSelection() && miSelEnd == pos)
            out += ']';
        if (HasSelection() && miSelStart == pos)
            out += '[';
        if (miCaret == pos)
            out += '|';
        if (i < text.size())
            out += text[i];
    }
    return out;
}

bool TestModel::ViewPutClipboard(const wxString& text)
{
    mClipboard = WxToLatin1(text);
    mbClipboardHasText = true;
    return true;
}

bool TestModel::ViewGetClipboard(wxString& text)
{
    text = Latin1ToWx(mClipboard);
    // Answers whether text is offered, whatever mClipboard holds.
    return mbClipboardHasText;
}

wxString FixedMarkUp::GetLineMessage(int line)
{
    const auto found = mMessages.find(line);
    return found == mMessages.end() ? wxString() : Latin1ToWx(found->second);
}

wxString FixedMarkUp::MarkUpText(int pass, const wxString& text)
{
    mPasses.push_back(pass);
    return mAnswer.empty() ? text : Latin1ToWx(mAnswer);
}

EditKeyPress Key(EditKey key, bool shift, bool ctrl, bool alt)
{
    EditKeyPress press;
    press.mKey = key;
    press.mbShift = shift;
    press.mbCtrl = ctrl;
    press.mbAlt = alt;
    return press;
}

EditKeyPress Char(int code, bool ctrl)
{
    EditKeyPress press = Key(EditKey::Char, false, ctrl);
    press.mChar = code;
    return press;
}
