#pragma once
// A small write-only model of an IP-XACT (SPIRIT 1.1) component and the writer of its
// component file (".cxf"): views that refer to file sets, file sets that list files, and
// vendor extensions on every element. Texts are single-byte std::string.

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "tgi/Tgiclient.h"

extern const char* const gsXmlDeclaration;
extern const char* const gsComponentEnd;

class SpiritVendorExtension
{
public:
    SpiritVendorExtension(const std::string& sName, const std::string& sValue);

    const std::string& GetName() const { return msName; }
    const std::string& GetValue() const { return msValue; }
    bool Matches(const std::string& sName) const { return msName == sName; }

    // Same rules as SpiritBase::AddVendorExtension and RemoveVendorExtension.
    bool AddChild(const SpiritVendorExtension& child);
    bool AddChild(const std::string& sName, const std::string& sValue);
    bool RemoveChild(const std::string& sName);
    std::vector<SpiritVendorExtension>::const_iterator ChildrenBegin() const { return mChildren.begin(); }
    std::vector<SpiritVendorExtension>::const_iterator ChildrenEnd() const { return mChildren.end(); }

    void SetAttribute(const std::string& sKey, const std::string& sValue) { mAttributes[sKey] = sValue; }

private:
    std::string msName;
    std::string msValue;
    std::vector<SpiritVendorExtension> mChildren;
    std::map<std::string, std::string> mAttributes; // kept, never written
};

class SpiritBase
{
public:
    virtual ~SpiritBase() {}

    // False for a name that is not an XML name as the component file writes it (ASCII: a
    // letter or '_', then letters, digits, '_', '-' or '.'), the empty name included. An
    // extension of the same name is replaced (the new one goes to the end of the list).
    bool AddVendorExtension(const SpiritVendorExtension& extension);
    bool AddVendorExtension(const std::string& sName, const std::string& sValue);
    // False when the name is empty or absent.
    bool RemoveVendorExtension(const std::string& sName);
    void ClearVendorExtensions() { mVendorExtensions.clear(); }
    std::vector<SpiritVendorExtension>::const_iterator VendorExtensionsBegin() const { return mVendorExtensions.begin(); }
    std::vector<SpiritVendorExtension>::const_iterator VendorExtensionsEnd() const { return mVendorExtensions.end(); }

private:
    std::vector<SpiritVendorExtension> mVendorExtensions;
};

class SpiritFileDescriptor : public SpiritBase
{
public:
    SpiritFileDescriptor(const std::string& sName, const std::string& sFileType, const std::string& sLogicalName);

    const std::string& GetName() const { return msName; }
    void SetName(const std::string& sName) { msName = sName; }
    const std::string& GetExtra() const { return msExtra; }
    void SetExtra(const std::string& sExtra) { msExtra = sExtra; }
    const std::string& GetFileType() const { return msFileType; }
    void SetFileType(const std::string& sFileType) { msFileType = sFileType; }
    const std::string& GetLogicalName() const { return msLogicalName; }
    void SetLogicalName(const std::string& sLogicalName) { msLogicalName = sLogicalName; }
    bool HasName(const std::string& sName) const { return msName == sName; }

    // The file type, with a VHDL package counted as VHDL source.
    std::string GetMappedFileType() const;
    // Same name, and this file type equals the other's mapped file type.
    bool operator==(const SpiritFileDescriptor& other) const;
    bool IsUserFileType() const;

private:
    std::string msName; // the file's path as written
    std::string msExtra;
    std::string msFileType;
    std::string msLogicalName;
};

class SpiritFileSet : public SpiritBase
{
public:
    explicit SpiritFileSet(const std::string& sName);

    // Appends a copy unless an equal descriptor is present.
    bool AddFile(const SpiritFileDescriptor& file);
    const std::string& GetName() const { return msName; }
    void SetName(const std::string& sName) { msName = sName; }
    const std::string& GetExtra() const { return msExtra; }
    void SetExtra(const std::string& sExtra) { msExtra = sExtra; }
    std::vector<SpiritFileDescriptor>::const_iterator FilesBegin() const { return mFiles.begin(); }
    std::vector<SpiritFileDescriptor>::const_iterator FilesEnd() const { return mFiles.end(); }

    bool operator==(const SpiritFileSet& other) const { return this == &other || msName == other.msName; }
    bool operator==(const std::string& sName) const { return msName == sName; }

private:
    std::vector<SpiritFileDescriptor> mFiles;
    std::string msName; // written as the fileSetId attribute
    std::string msExtra;
};

class SpiritView : public SpiritBase
{
public:
    explicit SpiritView(const std::string& sName);

    bool AddFileSetRef(const std::string& sFileSetName);    // appends unless present
    bool RemoveFileSetRef(const std::string& sFileSetName); // removes when present
    const std::string& GetName() const { return msName; }
    void SetName(const std::string& sName) { msName = sName; }
    std::vector<std::string>::const_iterator FileSetRefsBegin() const { return mFileSetRefs.begin(); }
    std::vector<std::string>::const_iterator FileSetRefsEnd() const { return mFileSetRefs.end(); }

    bool operator==(const SpiritView& other) const { return this == &other || msName == other.msName; }
    bool operator==(const std::string& sName) const { return msName == sName; }

private:
    std::string msName;
    std::vector<std::string> mFileSetRefs;
};

class SpiritComponentExcept : public std::exception
{
public:
    explicit SpiritComponentExcept(std::string sMessage) : msMessage(std::move(sMessage)) {}
    const char* what() const noexcept override { return msMessage.c_str(); }

private:
    std::string msMessage;
};

class SpiritComponent : public SpiritBase
{
public:
    using ViewIterator = std::vector<SpiritView>::iterator;
    using FileSetIterator = std::vector<SpiritFileSet>::iterator;

    // The VLNV starts as an empty vendor, library and version with the given name.
    SpiritComponent(const std::string& sName, const std::string& sDirectory);

    bool AddView(const SpiritView& view); // false when a view of that name exists
    // Appends a copy and refers to it from the named view; false (and nothing changes) when a
    // set of that name exists, the view does not, or the view refers to the name already.
    bool AddFileSet(const SpiritFileSet& fileSet, const std::string& sViewName);

    ViewIterator FindView(const std::string& sName);
    ViewIterator ViewsBegin() { return mViews.begin(); }
    ViewIterator ViewsEnd() { return mViews.end(); }
    FileSetIterator FindFileSet(const std::string& sName);
    FileSetIterator FileSetsBegin() { return mFileSets.begin(); }
    FileSetIterator FileSetsEnd() { return mFileSets.end(); }

    const std::string& GetName() const { return mVlnv.msName; }
    void SetVlnv(const Vlnv& vlnv) { mVlnv = vlnv; }

    // Writes the component file to sPath, or to directory/name.cxf when sPath is empty; the
    // file is replaced whole. False when it could not be written, with the reason in sError.
    // Throws SpiritComponentExcept when neither a path nor a directory is given.
    bool Write(const std::string& sPath, std::string& sError) const;
    bool Write(const std::string& sPath) const;

    // The part of a path after its last '/' or '\\'.
    static std::string GetFileNameOfPath(const std::string& sPath);

private:
    std::string Text() const;

    std::string msRoot = "<component> ";
    std::string msDirectory;
    std::vector<SpiritView> mViews;
    std::vector<SpiritFileSet> mFileSets;
    Vlnv mVlnv;
};

// The component file of the generated core.
class SpiritCxf : public SpiritComponent
{
public:
    using SpiritComponent::SpiritComponent;
};
