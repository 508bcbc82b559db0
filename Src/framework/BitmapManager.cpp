/*
 * Defines the seven global bitmaps and fills them from XPM pictures compiled into the program;
 * until CreateBuiltInBitmaps runs they are default-constructed and not valid.
 */
#include "framework/BitmapManager.h"

// The pictures, transparent around their subject ("None").
#include "framework/bitmaps/Error.xpm"
#include "framework/bitmaps/Information.xpm"
#include "framework/bitmaps/LineMarker.xpm"
#include "framework/bitmaps/MarkGrey.xpm"
#include "framework/bitmaps/Question.xpm"
#include "framework/bitmaps/Warning.xpm"
#include "framework/bitmaps/WarningSmall.xpm"

wxBitmap gBmpWarningSmall;
wxBitmap gBmpMarkGrey;
wxBitmap gBmpError;
wxBitmap gBmpWarning;
wxBitmap gBmpQuestion;
wxBitmap gBmpInformation;
wxBitmap gBmpLineMarker;

void BitmapManager::CreateBuiltInBitmaps()
{
    // Each assignment replaces the previous bitmap, so a second call rebuilds the same pictures.
    gBmpWarningSmall = wxBitmap(xpmWarningSmall);
    gBmpMarkGrey = wxBitmap(xpmMarkGrey);
    gBmpError = wxBitmap(xpmError);
    gBmpWarning = wxBitmap(xpmWarning);
    gBmpQuestion = wxBitmap(xpmQuestion);
    gBmpInformation = wxBitmap(xpmInformation);
    gBmpLineMarker = wxBitmap(xpmLineMarker);
}
