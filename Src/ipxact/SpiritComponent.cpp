/*
 * Keeps the component model's membership rules. Vendor extensions are kept by name, and a later
 * add of a name replaces the earlier one. File sets hold distinct files, views hold distinct file
 * set names, and the component keeps its views and file sets unique by name. A file set enters the
 * component only together with a reference to it from an existing view. Every lookup is a linear
 * search over a vector, so iterators from FindView or FindFileSet can go stale once a later add
 * grows that vector.
 */
#include "ipxact/SpiritComponent.h"

#include <algorithm>

namespace
{

// Returns the first item whose GetName equals sName, or end when none does. It serves views, file
// sets and extensions alike.
template <class Item>
typename std::vector<Item>::iterator FindByName(std::vector<Item>& items, const std::string& sName)
{
    return std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.GetName() == sName; });
}

// A name that the component file can carry as an element name, as it stands: ASCII, a
// letter or '_' first, then letters, digits, '_', '-' or '.'; no namespace prefix, since
// the file declares none.
bool IsXmlName(const std::string& sName)
{
    // For example, "_a-1.b" passes, while "1a" (digit first) and "a:b" (colon) fail. all_of checks
    // the first character again, which isLetter has already passed.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto isNameChar = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
    return !sName.empty() && isLetter(sName[0]) && std::all_of(sName.begin(), sName.end(), isNameChar);
}

// The rules shared by every list of vendor extensions.
bool AddExtension(std::vector<SpiritVendorExtension>& extensions, const SpiritVendorExtension& extension)
{
    // The name is refused before any search, so an invalid name never displaces an existing
    // extension.
    if (!IsXmlName(extension.GetName()))
        return false;
    const auto found = FindByName(extensions, extension.GetName());
    // Erase then append moves the replacement to the end: adding "a" to [a, b] gives [b, a].
    if (found != extensions.end())
        extensions.erase(found);
    extensions.push_back(extension);
    return true;
}

bool RemoveExtension(std::vector<SpiritVendorExtension>& extensions, const std::string& sName)
{
    // An empty name fails at once. IsXmlName refuses it on add, so no stored extension can carry
    // it.
    const auto found = sName.empty() ? extensions.end() : FindByName(extensions, sName);
    if (found == extensions.end())
        return false;
    extensions.erase(found);
    return true;
}

} // namespace

SpiritVendorExtension::SpiritVendorExtension(const std::string& sName, const std::string& sValue)
    : msName(sName), msValue(sValue)
{
}

bool SpiritVendorExtension::AddChild(const SpiritVendorExtension& child)
{
    return AddExtension(mChildren, child);
}

bool SpiritVendorExtension::AddChild(const std::string& sName, const std::string& sValue)
{
    return AddChild(SpiritVendorExtension(sName, sValue));
}

bool SpiritVendorExtension::RemoveChild(const std::string& sName)
{
    return RemoveExtension(mChildren, sName);
}

bool SpiritBase::AddVendorExtension(const SpiritVendorExtension& extension)
{
    return AddExtension(mVendorExtensions, extension);
}

bool SpiritBase::AddVendorExtension(const std::string& sName, const std::string& sValue)
{
    return AddVendorExtension(SpiritVendorExtension(sName, sValue));
}

bool SpiritBase::RemoveVendorExtension(const std::string& sName)
{
    return RemoveExtension(mVendorExtensions, sName);
}

SpiritFileDescriptor::SpiritFileDescriptor(const std::string& sName, const std::string& sFileType,
                                           const std::string& sLogicalName)
    : msName(sName), msFileType(sFileType), msLogicalName(sLogicalName)
{
}

// "VHDLPackage" gives "VHDLSource"; every other type, the empty one included, comes back
// unchanged.
std::string SpiritFileDescriptor::GetMappedFileType() const
{
    return msFileType == "VHDLPackage" ? "VHDLSource" : msFileType;
}

bool SpiritFileDescriptor::operator==(const SpiritFileDescriptor& other) const
{
    // Only the other side is mapped. A VHDLSource here equals a VHDLPackage of the same name in
    // other, but a VHDLPackage here does not equal a VHDLSource there.
    return msName == other.msName && msFileType == other.GetMappedFileType();
}

bool SpiritFileDescriptor::IsUserFileType() const
{
    return msFileType != "VHDLSource" && msFileType != "verilogSource";
}

SpiritFileSet::SpiritFileSet(const std::string& sName) : msName(sName)
{
}

bool SpiritFileSet::AddFile(const SpiritFileDescriptor& file)
{
    // Each present file is the left side of ==, so adding a VHDLPackage is refused when a
    // VHDLSource of the same name is already listed.
    for (const SpiritFileDescriptor& present : mFiles)
        if (present == file)
            return false;
    mFiles.push_back(file);
    return true;
}

SpiritView::SpiritView(const std::string& sName) : msName(sName)
{
}

bool SpiritView::AddFileSetRef(const std::string& sFileSetName)
{
    if (std::find(mFileSetRefs.begin(), mFileSetRefs.end(), sFileSetName) != mFileSetRefs.end())
        return false;
    mFileSetRefs.push_back(sFileSetName);
    return true;
}

bool SpiritView::RemoveFileSetRef(const std::string& sFileSetName)
{
    const auto found = std::find(mFileSetRefs.begin(), mFileSetRefs.end(), sFileSetName);
    if (found == mFileSetRefs.end())
        return false;
    mFileSetRefs.erase(found);
    return true;
}

SpiritComponent::SpiritComponent(const std::string& sName, const std::string& sDirectory) : msDirectory(sDirectory)
{
    // Only the name part of the VLNV is set here; SetVlnv replaces all of it, the name included.
    mVlnv.msName = sName;
}

bool SpiritComponent::AddView(const SpiritView& view)
{
    if (FindView(view.GetName()) != mViews.end())
        return false;
    mViews.push_back(view);
    return true;
}

bool SpiritComponent::AddFileSet(const SpiritFileSet& fileSet, const std::string& sViewName)
{
    // The set's name is checked before the view is touched. AddFileSetRef changes the view only
    // when it succeeds, and the append follows at once, so any false return leaves the component
    // as it was.
    if (FindFileSet(fileSet.GetName()) != mFileSets.end())
        return false;
    const ViewIterator view = FindView(sViewName);
    if (view == mViews.end() || !view->AddFileSetRef(fileSet.GetName()))
        return false;
    mFileSets.push_back(fileSet);
    return true;
}

SpiritComponent::ViewIterator SpiritComponent::FindView(const std::string& sName)
{
    return FindByName(mViews, sName);
}

SpiritComponent::FileSetIterator SpiritComponent::FindFileSet(const std::string& sName)
{
    return FindByName(mFileSets, sName);
}

std::string SpiritComponent::GetFileNameOfPath(const std::string& sPath)
{
    // "a/b\\c.vhd" gives "c.vhd". A path with no separator comes back whole, and one that ends in
    // a separator gives "".
    const std::string::size_type nSeparator = sPath.find_last_of("/\\");
    return nSeparator == std::string::npos ? sPath : sPath.substr(nSeparator + 1);
}
