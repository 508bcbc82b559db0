#pragma once
// The seven built-in bitmaps, filled once at start-up before the main frame exists.

#include <wx/bitmap.h>

// Base of the managers of built-in resources; their operations are static.
class GenericManager
{
};

class BitmapManager : public GenericManager
{
public:
    // Fills the seven bitmaps below from their built-in pictures.
    static void CreateBuiltInBitmaps();
};

extern wxBitmap gBmpWarningSmall; // 20 x 20: a validation mark showing a message
extern wxBitmap gBmpMarkGrey;     // 20 x 20: a validation mark's other state
extern wxBitmap gBmpError;        // 41 x 43: message-box icon for errors
extern wxBitmap gBmpWarning;      // 44 x 43: message-box icon for warnings
extern wxBitmap gBmpQuestion;     // 41 x 43: message-box icon for questions
extern wxBitmap gBmpInformation;  // 43 x 41: message-box icon for information
extern wxBitmap gBmpLineMarker;   // 13 x 13: the source editor's mark of a line with a message
