#pragma once
// The program's own pictures, drawn at run time: the frame's icons and the About box's
// product picture.

#include <wx/bitmap.h>
#include <wx/icon.h>

wxIcon FrameIcon16();
wxIcon FrameIcon20();
wxBitmap ProductPicture(); // 291 x 71
