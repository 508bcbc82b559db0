/*
 * An HTTP/1.x answer is parsed incrementally as its bytes arrive. Add sends each byte either into
 * the line under way (headers, chunk size lines, chunk ends, trailer) or straight to the body
 * reader (a counted body, a chunk, or bytes up to the close). TakeLine acts on each finished line
 * according to the current part. TakeHeaders picks how the body is framed, and TakeChunkSize reads
 * each chunk's size. Count charges every byte against the cap before it is used, and Close ends a
 * body that runs to the close. TgiCallRecord keeps the first failed call's line and counts the
 * failures after it.
 */
#include "tgi/TgiAnswerHead.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
// The longest head and chunk line taken: far above any real one.
constexpr size_t kLongestHead = 64 * 1024;
constexpr size_t kLongestChunkLine = 1024;

std::string Lower(std::string sText)
{
    std::transform(sText.begin(), sText.end(), sText.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    return sText;
}

std::string Trimmed(const std::string& sText)
{
    const size_t nFirst = sText.find_first_not_of(" \t");
    // Only blanks and tabs are trimmed, and an all-blank text gives "": "  ab\t" gives "ab".
    return nFirst == std::string::npos ? std::string() : sText.substr(nFirst, sText.find_last_not_of(" \t") - nFirst + 1);
}

// "HTTP/1.x NNN text" (HTTP/1.0 or HTTP/1.1): the code, or 0 when the line is no such status line.
int StatusCode(const std::string& sLine)
{
    const size_t nSpace = sLine.find(' ');
    // Both prefixes put their space at index 8, so the code is read from indices 9 to 11. A longer
    // line needs a blank after the code: "HTTP/1.1 200 OK" and "HTTP/1.1 200" pass, "HTTP/1.1
    // 2000" does not.
    if ((sLine.compare(0, 9, "HTTP/1.0 ") != 0 && sLine.compare(0, 9, "HTTP/1.1 ") != 0) || sLine.size() < nSpace + 4 ||
        (sLine.size() > nSpace + 4 && sLine[nSpace + 4] != ' '))
        return 0;
    int nCode = 0;
    for (size_t i = nSpace + 1; i < nSpace + 4; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(sLine[i])))
            return 0;
        nCode = nCode * 10 + (sLine[i] - '0');
    }
    // A code below 100, such as "099", counts as no status line.
    return nCode >= 100 ? nCode : 0;
}

// A Transfer-Encoding's or Content-Encoding's comma-separated codings, as written.
std::vector<std::string> Codings(const std::string& sValue)
{
    std::vector<std::string> codings;
    // The bound includes size() so that the last piece is visited; the loop ends at size()+1.
    // Empty pieces are dropped: "gzip,, chunked" gives {"gzip", "chunked"}.
    for (size_t nAt = 0; nAt <= sValue.size();)
    {
        const size_t nComma = std::min(sValue.find(',', nAt), sValue.size());
        const std::string sCoding = Trimmed(sValue.substr(nAt, nComma - nAt));
        if (!sCoding.empty())
            codings.push_back(sCoding);
        nAt = nComma + 1;
    }
    return codings;
}

bool NamesChunked(const std::string& sValue)
{
    const std::vector<std::string> codings = Codings(sValue);
    return std::any_of(codings.begin(), codings.end(), [](const std::string& sCoding) { return Lower(sCoding) == "chunked"; });
}

// The first of a Content-Encoding's or Transfer-Encoding's codings that leaves the body
// changed, chunked aside (which is undone); "" for none.
std::string ChangingCoding(const std::string& sValue, bool bChunkedUndone)
{
    for (const std::string& sCoding : Codings(sValue))
        if (Lower(sCoding) != "identity" && !(bChunkedUndone && Lower(sCoding) == "chunked"))
            return sCoding;
    return std::string();
}
} // namespace

bool TgiHttpAnswer::Count(size_t nLength)
{
    mnReceived += nLength;
    // Once over the cap, the state stays too large. False is returned whenever the answer is no
    // longer partial, so Add stops taking bytes.
    if (mnReceived > mnCap)
        mState = State::kTooLarge;
    return mState == State::kPartial;
}

void TgiHttpAnswer::Add(const char* pData, size_t nLength)
{
    const char* const pEnd = pData + nLength;
    while (pData < pEnd && mState == State::kPartial)
    {
        if (mPart == Part::kBody || mPart == Part::kChunk || mPart == Part::kToClose)
        {
            // A body that runs to the close takes every byte given; a counted body or a chunk
            // takes at most mnLeft.
            const size_t nTake = mPart == Part::kToClose ? pEnd - pData : std::min<size_t>(mnLeft, pEnd - pData);
            if (!Count(nTake))
                return;
            mReadBody(pData, nTake);
            pData += nTake;
            mnLeft -= mPart == Part::kToClose ? 0 : nTake;
            if (mPart == Part::kBody && mnLeft == 0)
                mState = State::kWhole;
            else if (mPart == Part::kChunk && mnLeft == 0)
                mPart = Part::kChunkEnd;
            // The rest of the buffer is taken under the new part, for example the line end after a
            // chunk.
            continue;
        }
        const char* const pLineEnd = static_cast<const char*>(std::memchr(pData, '\n', pEnd - pData));
        const size_t nTake = pLineEnd ? pLineEnd + 1 - pData : pEnd - pData;
        if (!Count(nTake))
            return;
        msLine.append(pData, nTake);
        pData += nTake;
        // The limit is checked before the line ends, so an endless line is refused early. Only
        // header lines get kLongestHead; chunk and trailer lines get kLongestChunkLine.
        if (msLine.size() > (mPart == Part::kHeaders ? kLongestHead : kLongestChunkLine))
            mState = State::kBroken;
        else if (pLineEnd)
        {
            // Both "\n" and "\r\n" are stripped: "OK\r\n" gives "OK".
            const size_t nText = msLine.size() - (msLine.size() >= 2 && msLine[msLine.size() - 2] == '\r' ? 2 : 1);
            const std::string sLine = msLine.substr(0, nText);
            // The line is cleared before TakeLine, which may switch to a body part whose bytes
            // then bypass msLine.
            msLine.clear();
            TakeLine(sLine);
        }
    }
}

void TgiHttpAnswer::TakeLine(const std::string& sLine)
{
    switch (mPart)
    {
    case Part::kHeaders:
        // Each line is charged two bytes for its end, whatever end it had. This total limits the
        // whole head, not one line.
        mnHeadSize += sLine.size() + 2;
        if (mnHeadSize > kLongestHead)
            mState = State::kBroken;
        else if (!sLine.empty() && (sLine[0] == ' ' || sLine[0] == '\t') && !mHeaders.empty())
        {
            // A header folded onto this line (an obsolete form): one blank joins it to its line.
            // The status line has none to fold.
            if (mHeaders.size() == 1)
                mState = State::kBroken;
            else
                mHeaders.back() += " " + Trimmed(sLine);
        }
        else if (!sLine.empty())
            mHeaders.push_back(sLine);
        else if (!mHeaders.empty()) // blank lines before the status line are skipped
            TakeHeaders();
        break;
    case Part::kChunkLine:
        TakeChunkSize(sLine);
        break;
    case Part::kChunkEnd:
        if (sLine.empty())
            mPart = Part::kChunkLine;
        else
            mState = State::kBroken; // the chunk was longer than its size
        break;
    case Part::kTrailer:
        if (sLine.empty())
            mState = State::kWhole;
        break;
    default:
        break;
    }
}

void TgiHttpAnswer::TakeHeaders()
{
    // The vector is moved out and then cleared, so that after an interim answer the next head
    // starts with no lines.
    const std::vector<std::string> headers = std::move(mHeaders);
    mHeaders.clear();
    mnHeadSize = 0;
    const int nStatus = StatusCode(headers.front());
    if (nStatus == 0)
    {
        mState = State::kBroken;
        return;
    }
    // The state stays partial and the part stays kHeaders, so the next status line is read.
    if (nStatus < 200)
        return; // an interim answer: the real one follows
    mnStatus = nStatus;
    // The text starts after the first space: "HTTP/1.1 501 Not Implemented" gives "501 Not
    // Implemented".
    msStatusText = headers.front().substr(headers.front().find(' ') + 1);
    if (nStatus != 200 && nStatus != 500)
    {
        mState = State::kWhole; // the status says all
        return;
    }
    bool bChunked = false;
    bool bLengthKnown = false;
    size_t nLength = 0;
    for (size_t i = 1; i < headers.size(); ++i)
    {
        // A line with no colon becomes a name with an empty value.
        const size_t nColon = headers[i].find(':');
        const std::string sName = Lower(Trimmed(headers[i].substr(0, nColon)));
        const std::string sValue = nColon == std::string::npos ? std::string() : Trimmed(headers[i].substr(nColon + 1));
        if (sName == "transfer-encoding" || sName == "content-encoding")
        {
            const bool bTransfer = sName == "transfer-encoding";
            // Chunked is noted from every Transfer-Encoding header, but only the first changing
            // coding over all headers is kept.
            bChunked = bChunked || (bTransfer && NamesChunked(sValue));
            if (msCoding.empty())
            {
                msCoding = ChangingCoding(sValue, bTransfer);
                if (!msCoding.empty())
                    msCodingHeader = bTransfer ? "Transfer-Encoding" : "Content-Encoding";
            }
        }
        else if (sName == "content-length")
        {
            // Digits only, read no further than the cap, so that no size wraps.
            size_t nValue = 0;
            for (const char c : sValue)
            {
                if (!std::isdigit(static_cast<unsigned char>(c)))
                {
                    mState = State::kBroken;
                    return;
                }
                // Clamping at mnCap+1 keeps an oversized value detectable without wrapping. With a
                // cap of 100, "99999" ends at 101.
                nValue = std::min(nValue * 10 + (c - '0'), mnCap + 1);
            }
            // A repeated Content-Length is taken only when it equals the earlier one.
            if (sValue.empty() || (bLengthKnown && nValue != nLength))
            {
                mState = State::kBroken;
                return;
            }
            bLengthKnown = true;
            nLength = nValue;
        }
    }
    // The order matters: a changing coding ends the answer, chunked framing wins over
    // Content-Length, and no length means reading to the close.
    if (!msCoding.empty())
        mState = State::kWhole; // a body that cannot be read as it is is not read
    else if (bChunked)
        mPart = Part::kChunkLine;
    else if (!bLengthKnown)
        mPart = Part::kToClose;
    else if (nLength > mnCap - std::min(mnCap, mnReceived))
        mState = State::kTooLarge;
    else if (nLength == 0)
        mState = State::kWhole;
    else
    {
        mnLeft = nLength;
        mPart = Part::kBody;
    }
}

void TgiHttpAnswer::TakeChunkSize(const std::string& sLine)
{
    // Hex digits, then perhaps blanks and extensions after ';'. A size is read no further
    // than the cap, so that a huge one cannot wrap.
    size_t nAt = 0;
    size_t nSize = 0;
    // "1A;ext" gives 26 with nAt at 2. Rest at ';' is accepted, while "1A x" breaks.
    for (; nAt < sLine.size() && std::isxdigit(static_cast<unsigned char>(sLine[nAt])); ++nAt)
    {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(sLine[nAt])));
        nSize = std::min(nSize * 16 + (c <= '9' ? c - '0' : c - 'a' + 10), mnCap + 1);
    }
    const size_t nRest = sLine.find_first_not_of(" \t", nAt);
    // A nAt of 0 means the line has no hex digit.
    if (nAt == 0 || (nRest != std::string::npos && sLine[nRest] != ';'))
        mState = State::kBroken;
    else if (nSize > mnCap - std::min(mnCap, mnReceived))
        mState = State::kTooLarge;
    else if (nSize == 0)
        mPart = Part::kTrailer;
    else
    {
        mnLeft = nSize;
        mPart = Part::kChunk;
    }
}

void TgiHttpAnswer::Close()
{
    // An answer in any other part that is still partial stays partial, so the caller can see it
    // was cut short.
    if (mState == State::kPartial && mPart == Part::kToClose)
        mState = State::kWhole;
}

void TgiCallRecord::Add(const std::string& sLine)
{
    if (msFirst.empty())
        msFirst = sLine;
    else
        ++mnFurther;
}

std::string TgiCallRecord::Line() const
{
    if (msFirst.empty() || mnFurther == 0)
        return msFirst;
    // The result looks like "<first line> 2 further calls failed.", with "call" singular for one.
    return msFirst + " " + std::to_string(mnFurther) + (mnFurther == 1 ? " further call failed." : " further calls failed.");
}
