#include "templates/TemplateRtl.h"

#include "framework/Latin1.h"
#include "templates/EmbeddedText.h"

// Made at build time from Rtl/, in selector order.
extern const EmbeddedText gTemplateRtlTexts[];

wxString TemplateRtlText(int iSelect)
{
    if (iSelect < kTemplateVerilogInstructions || iSelect > kTemplateVhdlAcmTable)
        return wxString();
    const EmbeddedText& text = gTemplateRtlTexts[iSelect];
    return Latin1ToWx(text.bytes, text.length);
}
