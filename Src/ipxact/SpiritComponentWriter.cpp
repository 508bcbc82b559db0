// The component file: one element a line, in a fixed order, written whole.
#include "ipxact/SpiritComponent.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/XmlCharacters.h"

const char* const gsXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>";
const char* const gsComponentEnd = "</component>";

namespace
{

// Element content and attribute values: the XML specials become entities, a byte above 127
// (an ISO-8859-1 character) a character reference, and a control character that XML
// forbids '?', so the UTF-8 file stays well-formed. Other ASCII texts are written unchanged.
std::string Escaped(const std::string& sText)
{
    std::string sOut;
    sOut.reserve(sText.size());
    for (const char c : sText)
    {
        const unsigned char nByte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '&': sOut += "&amp;"; break;
        case '<': sOut += "&lt;"; break;
        case '>': sOut += "&gt;"; break;
        case '"': sOut += "&quot;"; break;
        default:
            if (nByte >= 0x80)
                sOut += "&#" + std::to_string(nByte) + ";";
            else if (XmlCannotCarry(nByte))
                sOut += '?';
            else
                sOut += c;
        }
    }
    return sOut;
}

std::string Element(const std::string& sName, const std::string& sText)
{
    return "<" + sName + ">" + Escaped(sText) + "</" + sName + ">\n";
}

// An extension's line, then its children's lines at the same level, depth first. Their
// names are XML names: the model refuses any other.
void AppendExtensionLines(std::string& sOut, const SpiritVendorExtension& extension)
{
    sOut += Element(extension.GetName(), extension.GetValue());
    for (auto child = extension.ChildrenBegin(); child != extension.ChildrenEnd(); ++child)
        AppendExtensionLines(sOut, *child);
}

// Each extension of an element as its own vendorExtensions block.
void AppendVendorExtensions(std::string& sOut, const SpiritBase& element)
{
    for (auto extension = element.VendorExtensionsBegin(); extension != element.VendorExtensionsEnd(); ++extension)
    {
        sOut += "<vendorExtensions>\n";
        AppendExtensionLines(sOut, *extension);
        sOut += "</vendorExtensions>\n";
    }
}

} // namespace

std::string SpiritComponent::Text() const
{
    std::string sOut = std::string(gsXmlDeclaration) + "\n" + msRoot + "\n";
    sOut += Element("vendor", mVlnv.msVendor) + Element("library", mVlnv.msLibrary) + Element("name", mVlnv.msName) +
            Element("version", mVlnv.msVersion);

    sOut += "<hwModel>\n<views>\n";
    for (const SpiritView& view : mViews)
    {
        sOut += "<view>\n" + Element("name", view.GetName());
        for (auto ref = view.FileSetRefsBegin(); ref != view.FileSetRefsEnd(); ++ref)
            sOut += Element("fileSetRef", *ref);
        AppendVendorExtensions(sOut, view);
        sOut += "</view>\n";
    }
    sOut += "</views>\n</hwModel>\n";

    sOut += "<fileSets>\n";
    for (const SpiritFileSet& fileSet : mFileSets)
    {
        sOut += "<fileSet fileSetId=\"" + Escaped(fileSet.GetName()) + "\">\n";
        for (auto file = fileSet.FilesBegin(); file != fileSet.FilesEnd(); ++file)
        {
            sOut += "<file>\n" + Element("name", file->GetName()) + Element("userFileType", file->GetFileType());
            if (!file->GetLogicalName().empty())
                sOut += Element("logicalName", file->GetLogicalName());
            AppendVendorExtensions(sOut, *file);
            sOut += "</file>\n";
        }
        AppendVendorExtensions(sOut, fileSet);
        sOut += "</fileSet>\n";
    }
    sOut += "</fileSets>\n";
    AppendVendorExtensions(sOut, *this);
    return sOut + gsComponentEnd;
}

bool SpiritComponent::Write(const std::string& sPath) const
{
    std::string sError;
    return Write(sPath, sError);
}

bool SpiritComponent::Write(const std::string& sPath, std::string& sError) const
{
    if (msDirectory.empty() && sPath.empty())
        throw SpiritComponentExcept("Cannot write Spirit Component " + (GetName().empty() ? "" : GetName() + " ") +
                                    "Path not specified.");
    const std::string sTarget = sPath.empty() ? msDirectory + "/" + GetName() + ".cxf" : sPath;
    wxString error;
    if (WriteFileWhole(Latin1ToWx(sTarget), Text(), error))
        return true;
    sError = WxToLatin1(error);
    return false;
}
