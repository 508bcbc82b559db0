/*
 * Answers TGI calls without a host. The operation lists in the .def files expand into
 * TgiFixedAnswers methods that ignore their arguments and return their kind's fixed value.
 * TgiClientTestImpl overrides the parameter calls to read and write rows of gTgiDataTable, which
 * it finds with FindRow. FillTestParameterIds builds the id list once, running the installed
 * initialiser first, and keeps it in gTestParameterIds, whose TgiStringArray owns the strings that
 * each returned TgiIdList points into.
 */
#include "tgi/TgiClientTestImpl.h"

#include "framework/Latin1.h"

ShuttleTgi gTgiDataTable;
TgiStringArray gTestParameterIds;

namespace
{
TgiDataInitialiser gTgiDataInitialiser = nullptr;
} // namespace

#define TGI_FIXED_STRING ""
#define TGI_FIXED_ENDIAN ""
#define TGI_FIXED_INT 999
#define TGI_FIXED_TWO 1
#define TGI_FIXED_BOOL false
#define TGI_FIXED_LIST MakeEmptyTgiIdList()
// Parameters keep only their types, since no fixed answer reads them.
#define TGI_IGNORE_S(name) const std::string&
#define TGI_IGNORE_N(name) const std::string&
#define TGI_IGNORE_B(name) bool
#define TGI_IGNORE_L(name) const TgiStringList&
#define TGI_IGNORE_V(name) const Vlnv&
#define TGI_IGNORE_P(name) const TgiNameValuePairs&
// A and B name each other so that a list of (type, name) pairs can be walked one pair per step,
// each adding a comma and that pair's type; the _END forms stop the walk.
#define TGI_WALK_IGNORE_A(type, name) , TGI_IGNORE_##type(name) TGI_WALK_IGNORE_B
#define TGI_WALK_IGNORE_B(type, name) , TGI_IGNORE_##type(name) TGI_WALK_IGNORE_A
#define TGI_WALK_IGNORE_A_END
#define TGI_WALK_IGNORE_B_END
// Each operation in TgiOperations.def becomes a method that returns TGI_FIXED_ of its kind, so an
// INT operation answers 999.
#define TGI_OP(kind, operation, answer, answerType, args)                                    \
    TGI_RESULT_##kind TgiFixedAnswers::operation(TGI_ARGS_REST(_ TGI_WALK(IGNORE, args))) \
    {                                                                                        \
        return TGI_FIXED_##kind;                                                             \
    }
#include "tgi/TgiOperations.def"
#undef TGI_OP

#define TGI_EXT_FIXED_TEXT ""
#define TGI_EXT_FIXED_TRUE false
#define TGI_EXT_FIXED_SENT false
#define TGI_EXT_FIXED_IDS MakeEmptyTgiIdList()
#define TGI_EXT_FIXED_GENERATOR TgiGeneratorResult{1, ""}
#define TGI_EXT_FIXED_IGNORED 999
#define TGI_EXT(kind, operation, answer, need, args)                                            \
    TGI_EXT_RESULT_##kind TgiFixedAnswers::operation(TGI_ARGS_REST(_ TGI_WALK(IGNORE, args))) \
    {                                                                                          \
        return TGI_EXT_FIXED_##kind;                                                           \
    }
#include "tgi/TgiExtensions.def"
#undef TGI_EXT

TgiClientTestImpl::TgiClientTestImpl() : mpTable(&gTgiDataTable)
{
}

TgiClientTestImpl::~TgiClientTestImpl() = default;

std::string TgiClientTestImpl::getAddressSpaceRange(const std::string&)
{
    return "address";
}

TgiIdList TgiClientTestImpl::getComponentModelParameterIDs(const std::string&, const std::string&)
{
    return FillTestParameterIds();
}

// A linear search that compares wx strings after Latin-1 conversion; the first equal row wins, so
// a duplicated id only ever reaches its first row.
int TgiClientTestImpl::FindRow(const std::string& sId) const
{
    const wxString id = Latin1ToWx(sId);
    for (size_t i = 0; i < mpTable->mHostIds.size(); ++i)
        if (mpTable->mHostIds[i] == id)
            return static_cast<int>(i);
    return -1;
}

std::string TgiClientTestImpl::getValue(const std::string& elementID)
{
    const int nRow = FindRow(elementID);
    // An unknown id answers the empty string, not a failure.
    return nRow < 0 ? std::string() : WxToLatin1(mpTable->mValues[nRow]);
}

std::string TgiClientTestImpl::getValueAttribute(const std::string& elementID, const std::string&)
{
    const int nRow = FindRow(elementID);
    return nRow < 0 ? std::string() : WxToLatin1(mpTable->mNames[nRow]);
}

bool TgiClientTestImpl::setValue(const std::string& elementID, const std::string& value)
{
    const int nRow = FindRow(elementID);
    // An unknown id changes nothing and reports false.
    if (nRow < 0)
        return false;
    mpTable->mValues[nRow] = Latin1ToWx(value);
    return true;
}

void TgiStringArray::Assign(const std::vector<std::string>& items)
{
    // The old items are dropped first, so lists taken from the earlier array must not be used
    // after this.
    Free();
    for (const std::string& sItem : items)
    {
        // Each string sits behind its own unique_ptr, so its address stays fixed while the vectors
        // grow.
        mItems.push_back(std::make_unique<std::string>(sItem));
        mItemPointers.push_back(mItems.back().get());
    }
    // This is set even when there are no items, so an empty table still counts as filled.
    mbHasArray = true;
}

void TgiStringArray::Free()
{
    mItemPointers.clear();
    mItems.clear();
    mbHasArray = false;
}

TgiIdList TgiStringArray::List() const
{
    // The list points into mItemPointers and stays valid only until the next Assign or Free.
    return TgiIdList(mItemPointers.data(), static_cast<int>(mItemPointers.size()));
}

TgiDataInitialiser SetTgiDataInitialiser(TgiDataInitialiser initialiser)
{
    // The previous initialiser is returned so that a caller can put it back.
    const TgiDataInitialiser previous = gTgiDataInitialiser;
    gTgiDataInitialiser = initialiser;
    return previous;
}

TgiIdList FillTestParameterIds()
{
    // Once the array is filled, the same list is answered even if the table's rows change later.
    if (gTestParameterIds.HasArray())
        return gTestParameterIds.List();
    gTestParameterIds.Free();
    if (gTgiDataInitialiser)
        gTgiDataInitialiser();
    std::vector<std::string> ids;
    // The ids follow the row count: three rows give Id0, Id1 and Id2.
    for (size_t i = 0; i < gTgiDataTable.mNames.size(); ++i)
        ids.push_back("Id" + std::to_string(i));
    gTestParameterIds.Assign(ids);
    return gTestParameterIds.List();
}

TgiIdList MakeEmptyTgiIdList()
{
    return TgiIdList();
}

Tgiclient* CreateTgiClientTestImpl(const std::string&)
{
    // The caller owns the new client.
    return new TgiClientTestImpl();
}

void DumpTgiData()
{
    gTgiDataTable.Dump();
}

int TgiTestNumber()
{
    return 1234;
}
