#pragma once
// What the answer reader (TgiAnswerReader, TgiAnswerXml.h) keeps of an answer while it walks
// it, and what that reading may hold at once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// What a block of nBytes from the C library's heap costs: its head, rounded up to 16 bytes,
// and 32 bytes at least.
constexpr size_t TgiHeapCost(size_t nBytes)
{
    return std::max<size_t>(32, (nBytes + 8 + 15) & ~size_t(15));
}

// What one reading holds at once, expat's blocks and the values kept together, each at what
// it really holds: at most 4 times the bytes read so far, and a little besides. Whatever an
// answer holds (ids, items, names, namespace declarations, nesting, one long token), reading
// it costs at most that; an answer that would take more is refused as too large to read.
class TgiAnswerBudget
{
public:
    static constexpr size_t kFactor = 4;

    void Read(size_t nBytes) { mnRead += nBytes; }
    size_t BytesRead() const { return mnRead; }
    // An element opened nDepth deep. expat keeps a tag for each level of the deepest nesting,
    // which the few bytes of a short tag do not pay for: each level gets its room besides.
    void Nest(size_t nDepth) { mnDeepest = std::max(mnDeepest, nDepth); }
    // An expat block: false, and nothing taken, when it would go over (the reading is then
    // over from now on).
    bool Take(size_t nBytes);
    void Give(size_t nBytes) { mnTaken -= nBytes; }
    // What the reader keeps besides, now.
    void Keep(size_t nBytes) { mnKept = nBytes; }
    // A moment that holds nBytes more than is kept (a buffer and its larger copy, both at
    // once): false when they do not fit (the reading is then over from now on).
    bool Spike(size_t nBytes);
    // Room in bytes for nMore bytes more, its old block and its larger copy counted while both
    // are held: false, and bytes left as it was, when they do not fit.
    bool Reserve(std::string& bytes, size_t nMore);
    // Whether the reading went over: a block or a moment that did not fit, or what it keeps.
    bool IsOver() const { return mbOver || mnTaken + mnKept > Limit(); }
    // What may still be held.
    size_t Room() const { return IsOver() ? 0 : Limit() - mnTaken - mnKept; }

private:
    size_t Limit() const;

    size_t mnRead = 0;
    size_t mnDeepest = 0;
    size_t mnTaken = 0;
    size_t mnKept = 0;
    bool mbOver = false;
};

// XML's white space.
inline bool TgiIsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline bool TgiIsXmlBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), TgiIsXmlSpace);
}

// A size, offset or position read from an answer: not given, or not readable.
constexpr long long kTgiNotGiven = -1;
constexpr long long kTgiUnreadable = -2;

// What a value's element says of itself in its attributes. The texts point into expat's
// attributes, for the call that takes them only.
struct TgiValueMarks
{
    std::string_view mId;             // "" for none
    bool mbRefers = false;            // href
    std::string_view mHref;           // the id it refers to; "" when the href names none in the answer
    bool mbNil = false;
    long long mnSize = kTgiNotGiven;  // SOAP-ENC:arrayType's, read for an array only
    long long mnOffset = kTgiNotGiven;
    long long mnPosition = kTgiNotGiven;
};

// The values of one answer: its root value (the answer's child, or the fault's string), the
// Body's other children with an id, and their child elements as items.
//
// It keeps what the answer may need, compactly: the ids, texts and references lie one after
// the other in one buffer, and each value is two numbers into it. Items are kept only where
// they can be read: in the answer's array (the root when the call's answer is an array, or
// the Body child it refers to), or, anywhere, when they have an id. Once the walk finds that
// the answer is not the call's, or the model finds that its value cannot be read (an element in
// a text, more items than the array declares, ...), nothing more is kept and what was kept is
// freed. Its buffer grows within the reading's budget: a growth that does not fit stops it,
// and the budget is then over.
class TgiAnswerModel
{
public:
    explicit TgiAnswerModel(TgiAnswerBudget& budget) : mBudget(budget) {}

    using Index = uint32_t;
    static constexpr Index kNoValue = UINT32_MAX;
    // Far above the largest answer read; every offset into the buffer stays below it.
    static constexpr size_t kLargest = (size_t(1) << 28) - 1;

    // The root value's element; an array when the call's answer is one.
    Index NewRoot(const TgiValueMarks& marks, bool bArray);
    // Whether a Body child with this id holds the answer's array (its size is then read).
    bool IsReferredArray(std::string_view sId) const;
    // A child of the Body with an id, beside the root.
    Index NewBodyValue(const TgiValueMarks& marks);
    // A child element of a value: an item of an array, else an element inside a text (kept
    // when it has an id, for a reference may lead to it).
    Index NewItem(Index nParent, const TgiValueMarks& marks);
    // An element inside an item.
    void ElementInside(Index nValue);
    void AddText(Index nValue, std::string_view text);
    // The answer is not the call's: nothing more is kept.
    void Stop();

    // What the model holds now, in bytes: what its buffer uses, and its records.
    size_t Bytes() const;

    bool HasRoot() const { return mnRoot != kNoValue; }
    // The answer has been walked: false when its values cannot be read (see above), or when
    // an id stands twice.
    bool Settle();
    // The root value's text, or the text it refers to; nil when the value is. The model's
    // buffer is moved into sText, so that a long value is not copied: nothing is read after.
    bool TakeRootText(std::string& sText, bool& bNil);
    enum class Reading
    {
        kRead,
        kUnreadable,
        kTooLarge, // the items, read, would hold more than the budget's room (references repeat a text)
    };
    // The answer's array's items in their positions.
    Reading ReadItems(std::vector<std::string>& items);

private:
    enum State : uint32_t
    {
        kText,
        kRefers,
        kBroken, // no text value: an element in it, nil with content, text beside a reference
    };
    // A value: its text, or the id it refers to, in mBytes. An id that names it lies just before.
    struct Value
    {
        uint32_t mnAt;
        uint32_t mnLength : 29;
        uint32_t mnState : 2;
        uint32_t mbNil : 1;
    };
    struct Id
    {
        Index mnValue;
        uint32_t mnLength;
    };
    // An item of an array placed by its SOAP-ENC:position.
    struct Placed
    {
        Index mnItem;
        long long mnPosition;
    };
    // The answer's array: the root, or the Body child that the root refers to. Its own text is
    // not kept, only whether it is white space; its items are the values after it.
    struct Array
    {
        Index mnNode = kNoValue;
        size_t mnItems = 0;
        long long mnSize = kTgiNotGiven;
        long long mnOffset = kTgiNotGiven;
        bool mbBlank = true;
    };

    // Whether the Body child with this id is the one that the root refers to, not yet found.
    bool IsReferent(std::string_view sId) const;
    // Room in the buffer for nMore bytes more; false, and nothing more kept, when growing it
    // would go over the budget.
    bool Grow(size_t nMore);
    // A new value; kNoValue when the buffer cannot take its id and reference.
    Index Store(const TgiValueMarks& marks);
    Array* ArrayOf(Index nValue);
    bool IsArray(Index nValue) const
    {
        return nValue != kNoValue && (nValue == mRootArray.mnNode || nValue == mReferredArray.mnNode);
    }
    // Whether the answer rests on this value: the root, what it refers to, or an item of the array.
    bool IsNeeded(Index nValue) const;
    void Break(Index nValue);
    // The answer's value cannot be read: nothing more is kept.
    void Lose();
    std::string_view Bytes(uint32_t nAt, uint32_t nLength) const { return std::string_view(mBytes).substr(nAt, nLength); }
    std::string_view IdOf(const Id& id) const { return Bytes(mValues[id.mnValue].mnAt - id.mnLength, id.mnLength); }
    Index Find(std::string_view sId) const;
    // A text value's text, or that of the value it refers to, which refers no further.
    bool TextOf(Index nValue, std::string_view& text, bool& bNil, bool bReferred = false) const;
    // Where each item of the array stands, in turn; false when one cannot stand there.
    template <class Visit>
    bool PlaceItems(const Array& array, size_t nSize, Visit visit) const;

    TgiAnswerBudget& mBudget;
    bool mbStoring = true;
    bool mbLost = false;
    std::string mBytes;
    std::deque<Value> mValues;
    std::deque<Id> mIds;
    std::deque<Placed> mPlaced;
    Index mnRoot = kNoValue;
    Index mnReferent = kNoValue; // the Body child that the root refers to
    Array mRootArray;
    Array mReferredArray;
};
