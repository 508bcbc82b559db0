#include "tgi/TgiAnswerModel.h"

#include <algorithm>

namespace
{
// What a reading may hold besides kFactor times the bytes read: expat's own tables and
// buffers, and the reader's, for any real answer.
constexpr size_t kBudgetFloor = 1024 * 1024;
// What a level of nesting costs beside its bytes: expat's tag and its name buffer, each with
// its block's cost (about 220 bytes), and the reader's entry for it.
constexpr size_t kLevelCost = 256;

// The longest text that a std::string holds in itself.
constexpr size_t kInPlace = 15;

// What a std::string of nLength bytes holds besides itself.
size_t TextCost(size_t nLength)
{
    return nLength > kInPlace ? TgiHeapCost(nLength + 1) : 0;
}

// What a deque holds: its blocks (512 bytes each in libstdc++) and their map.
template <class T>
size_t DequeBytes(const std::deque<T>& values)
{
    constexpr size_t kBlock = 512;
    const size_t nBlocks = values.size() * sizeof(T) / kBlock + 1;
    return nBlocks * (kBlock + 2 * sizeof(void*));
}
} // namespace

bool TgiAnswerBudget::Take(size_t nBytes)
{
    if (!Spike(nBytes))
        return false;
    mnTaken += nBytes;
    return true;
}

bool TgiAnswerBudget::Spike(size_t nBytes)
{
    mbOver = mbOver || mnTaken + mnKept + nBytes > Limit();
    return !mbOver;
}

bool TgiAnswerBudget::Reserve(std::string& bytes, size_t nMore)
{
    if (bytes.size() + nMore <= bytes.capacity())
        return true;
    if (!Spike(bytes.size() + nMore))
        return false;
    bytes.reserve(std::max(2 * bytes.capacity(), bytes.size() + nMore));
    return true;
}

size_t TgiAnswerBudget::Limit() const
{
    // expat takes an element's tag before its start is told: one level more than reached.
    return kFactor * mnRead + kBudgetFloor + (mnDeepest + 1) * kLevelCost;
}

TgiAnswerModel::Index TgiAnswerModel::NewRoot(const TgiValueMarks& marks, bool bArray)
{
    if (!mbStoring)
        return kNoValue;
    mnRoot = Store(marks);
    if (mnRoot == kNoValue)
        return kNoValue;
    if (bArray)
        mRootArray = {mnRoot, 0, marks.mnSize, marks.mnOffset, true};
    if (mValues[mnRoot].mnState == kBroken)
        Lose();
    return mnRoot;
}

bool TgiAnswerModel::IsReferent(std::string_view sId) const
{
    if (!mbStoring || mnRoot == kNoValue || mnReferent != kNoValue)
        return false;
    const Value& root = mValues[mnRoot];
    return root.mnState == kRefers && Bytes(root.mnAt, root.mnLength) == sId;
}

bool TgiAnswerModel::IsReferredArray(std::string_view sId) const
{
    return mRootArray.mnNode != kNoValue && IsReferent(sId);
}

TgiAnswerModel::Index TgiAnswerModel::NewBodyValue(const TgiValueMarks& marks)
{
    if (!mbStoring)
        return kNoValue;
    const bool bReferent = IsReferent(marks.mId);
    const Index nValue = Store(marks);
    if (nValue == kNoValue)
        return kNoValue;
    if (bReferent)
    {
        mnReferent = nValue;
        if (mRootArray.mnNode != kNoValue)
            mReferredArray = {nValue, 0, marks.mnSize, marks.mnOffset, true};
        if (mValues[nValue].mnState != kText) // it refers no further
            Lose();
    }
    return nValue;
}

TgiAnswerModel::Index TgiAnswerModel::NewItem(Index nParent, const TgiValueMarks& marks)
{
    if (!mbStoring || nParent == kNoValue)
        return kNoValue;
    Array* const pArray = ArrayOf(nParent);
    if (!pArray)
    {
        Break(nParent); // an element inside a text
        return mbStoring && !marks.mId.empty() ? Store(marks) : kNoValue;
    }
    const Value& node = mValues[nParent];
    if (node.mnState != kText || node.mbNil || (pArray->mnSize >= 0 && pArray->mnItems >= size_t(pArray->mnSize)))
    {
        Lose(); // an array that refers or is nil holds no item, and one holds no more than it declares
        return kNoValue;
    }
    const Index nItem = Store(marks);
    if (nItem == kNoValue)
        return kNoValue;
    ++pArray->mnItems;
    if (marks.mnPosition != kTgiNotGiven)
        mPlaced.push_back({nItem, marks.mnPosition});
    if (mValues[nItem].mnState == kBroken || marks.mnPosition == kTgiUnreadable)
        Lose();
    return nItem;
}

void TgiAnswerModel::ElementInside(Index nValue)
{
    Break(nValue);
}

void TgiAnswerModel::AddText(Index nValue, std::string_view text)
{
    if (!mbStoring || nValue == kNoValue || text.empty())
        return;
    Value& value = mValues[nValue];
    if (value.mnState == kBroken)
        return;
    if (value.mnState == kRefers || value.mbNil)
    {
        Break(nValue); // a value that refers or is nil holds nothing itself
        return;
    }
    if (Array* const pArray = ArrayOf(nValue))
    {
        pArray->mbBlank = pArray->mbBlank && TgiIsXmlBlank(text);
        return;
    }
    // Nothing was kept after this value's bytes: an element inside it would have broken it.
    if (!Grow(text.size()))
        return;
    mBytes.append(text);
    value.mnLength += text.size();
}

void TgiAnswerModel::Stop()
{
    mbStoring = false;
    std::string().swap(mBytes);
    std::deque<Value>().swap(mValues);
    std::deque<Id>().swap(mIds);
    std::deque<Placed>().swap(mPlaced);
}

size_t TgiAnswerModel::Bytes() const
{
    return mBytes.size() + DequeBytes(mValues) + DequeBytes(mIds) + DequeBytes(mPlaced);
}

bool TgiAnswerModel::Grow(size_t nMore)
{
    if (mBudget.Reserve(mBytes, nMore))
        return true;
    Stop();
    return false;
}

TgiAnswerModel::Index TgiAnswerModel::Store(const TgiValueMarks& marks)
{
    const bool bBroken = marks.mbRefers && (marks.mbNil || marks.mHref.empty());
    const bool bRefers = marks.mbRefers && !bBroken;
    if (!Grow(marks.mId.size() + (bRefers ? marks.mHref.size() : 0)))
        return kNoValue;
    mBytes.append(marks.mId);
    Value value{static_cast<uint32_t>(mBytes.size()), 0, kText, marks.mbNil};
    if (bBroken)
        value.mnState = kBroken;
    else if (bRefers)
    {
        value.mnState = kRefers;
        value.mnLength = marks.mHref.size();
        mBytes.append(marks.mHref);
    }
    const Index nValue = static_cast<Index>(mValues.size());
    mValues.push_back(value);
    if (!marks.mId.empty())
        mIds.push_back({nValue, static_cast<uint32_t>(marks.mId.size())});
    return nValue;
}

TgiAnswerModel::Array* TgiAnswerModel::ArrayOf(Index nValue)
{
    if (nValue == mRootArray.mnNode)
        return &mRootArray;
    return nValue == mReferredArray.mnNode ? &mReferredArray : nullptr;
}

bool TgiAnswerModel::IsNeeded(Index nValue) const
{
    const auto isItemOf = [nValue](const Array& array) {
        return array.mnNode != kNoValue && nValue > array.mnNode && nValue <= array.mnNode + array.mnItems;
    };
    return nValue == mnRoot || nValue == mnReferent || isItemOf(mRootArray) || isItemOf(mReferredArray);
}

void TgiAnswerModel::Break(Index nValue)
{
    if (!mbStoring || nValue == kNoValue)
        return;
    mValues[nValue].mnState = kBroken;
    if (IsNeeded(nValue))
        Lose();
}

void TgiAnswerModel::Lose()
{
    mbLost = true;
    Stop();
}

bool TgiAnswerModel::Settle()
{
    if (mbLost)
        return false;
    const auto less = [this](const Id& a, const Id& b) { return IdOf(a) < IdOf(b); };
    std::sort(mIds.begin(), mIds.end(), less);
    const auto same = [this](const Id& a, const Id& b) { return IdOf(a) == IdOf(b); };
    return std::adjacent_find(mIds.begin(), mIds.end(), same) == mIds.end();
}

TgiAnswerModel::Index TgiAnswerModel::Find(std::string_view sId) const
{
    const auto found = std::lower_bound(mIds.begin(), mIds.end(), sId,
                                        [this](const Id& id, std::string_view sWanted) { return IdOf(id) < sWanted; });
    return found != mIds.end() && IdOf(*found) == sId ? found->mnValue : kNoValue;
}

bool TgiAnswerModel::TextOf(Index nValue, std::string_view& text, bool& bNil, bool bReferred) const
{
    if (IsArray(nValue))
        return false;
    const Value& value = mValues[nValue];
    switch (value.mnState)
    {
    case kText:
        text = Bytes(value.mnAt, value.mnLength);
        bNil = value.mbNil;
        return true;
    case kRefers:
    {
        const Index nTarget = bReferred ? kNoValue : Find(Bytes(value.mnAt, value.mnLength));
        return nTarget != kNoValue && TextOf(nTarget, text, bNil, true);
    }
    default:
        return false;
    }
}

bool TgiAnswerModel::TakeRootText(std::string& sText, bool& bNil)
{
    std::string_view text;
    if (!TextOf(mnRoot, text, bNil))
        return false;
    // A value that is most of the buffer takes the buffer itself.
    if (text.size() * 2 < mBytes.size())
        sText.assign(text);
    else
    {
        const size_t nAt = text.data() - mBytes.data();
        const size_t nLength = text.size();
        sText = std::move(mBytes);
        sText.erase(nAt + nLength);
        sText.erase(0, nAt);
    }
    Stop();
    return true;
}

template <class Visit>
bool TgiAnswerModel::PlaceItems(const Array& array, size_t nSize, Visit visit) const
{
    auto placed = std::lower_bound(mPlaced.begin(), mPlaced.end(), array.mnNode,
                                   [](const Placed& p, Index nNode) { return p.mnItem <= nNode; });
    long long nNext = array.mnOffset == kTgiNotGiven ? 0 : array.mnOffset;
    for (size_t i = 0; i < nSize; ++i)
    {
        const Index nItem = static_cast<Index>(array.mnNode + 1 + i);
        long long nAt = nNext;
        if (placed != mPlaced.end() && placed->mnItem == nItem)
            nAt = (placed++)->mnPosition;
        std::string_view text;
        bool bNil = false;
        if (nAt < 0 || nAt >= static_cast<long long>(nSize) || !TextOf(nItem, text, bNil) || !visit(size_t(nAt), text))
            return false;
        nNext = nAt + 1;
    }
    return true;
}

TgiAnswerModel::Reading TgiAnswerModel::ReadItems(std::vector<std::string>& items)
{
    const Array& array = mValues[mnRoot].mnState == kRefers ? mReferredArray : mRootArray;
    if (array.mnNode == kNoValue)
        return Reading::kUnreadable;
    const Value& node = mValues[array.mnNode];
    if (node.mnState != kText)
        return Reading::kUnreadable;
    if (node.mbNil) // and so empty
    {
        items.clear();
        return Reading::kRead;
    }
    if (!array.mbBlank || array.mnSize == kTgiUnreadable || array.mnOffset == kTgiUnreadable)
        return Reading::kUnreadable;
    const size_t nSize = array.mnSize == kTgiNotGiven ? array.mnItems : static_cast<size_t>(array.mnSize);
    if (array.mnItems != nSize)
        return Reading::kUnreadable;
    // Every item is checked, and what the items will hold counted, before any is copied: the
    // list of them, each item's own text, and the positions taken.
    std::vector<bool> taken(nSize, false);
    size_t nBytes = TgiHeapCost(nSize * sizeof(std::string)) + TgiHeapCost(nSize / 8 + sizeof(size_t));
    const bool bPlaced = PlaceItems(array, nSize, [&taken, &nBytes](size_t nAt, std::string_view text) {
        const bool bFree = !taken[nAt];
        taken[nAt] = true;
        nBytes += TextCost(text.size());
        return bFree;
    });
    if (!bPlaced)
        return Reading::kUnreadable;
    if (nBytes > mBudget.Room())
        return Reading::kTooLarge;
    std::vector<std::string> placed(nSize);
    PlaceItems(array, nSize, [&placed](size_t nAt, std::string_view text) {
        placed[nAt] = std::string(text); // made at its size: a string grown from empty would take twice as much
        return true;
    });
    items = std::move(placed);
    return Reading::kRead;
}
