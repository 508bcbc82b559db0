#pragma once
// How the host link takes an answer off the connection, and what it keeps of the calls that
// failed.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// An HTTP/1.0 or HTTP/1.1 answer as its bytes come, however they are split: whole once its
// headers and its body have come. The body is the first Content-Length bytes, the chunks up
// to the last one (when "chunked" is one of the Transfer-Encoding's codings), or, with
// neither, every byte up to the host's close; bytes after it are not taken. A header folded
// onto the lines after it (each beginning with a blank or a tab, an obsolete form) is read as
// one line, its parts joined by a blank; such a line right after the status line, which
// folds nothing, makes the head broken. Each piece of the body goes to the body's reader as
// it comes. An answer whose status is neither 200 nor 500 is whole with its headers: its body
// is not read; so is one whose Content-Encoding
// names a coding other than identity (gzip, ...), or whose Transfer-Encoding one other than
// identity and chunked, whose body cannot be read as it is. More than the cap (headers and
// chunk lines counted) is refused as soon as it is known: an announced length or chunk size
// at once, else the byte that goes over it.
class TgiHttpAnswer
{
public:
    enum class State
    {
        kPartial,  // more is to come
        kWhole,
        kBroken,   // not an HTTP answer: no status line, a bad length or chunk line
        kTooLarge, // over the cap
    };

    using BodyReader = std::function<void(const char* pData, size_t nLength)>;

    TgiHttpAnswer(size_t nCap, BodyReader readBody) : mnCap(nCap), mReadBody(std::move(readBody)) {}
    void Add(const char* pData, size_t nLength);
    // The host closed the connection: an answer without a length is whole now; any other
    // that is not whole yet was cut short.
    void Close();

    State GetState() const { return mState; }
    size_t Received() const { return mnReceived; } // the bytes taken
    int Status() const { return mnStatus; }          // 0 until the headers have come
    const std::string& StatusText() const { return msStatusText; } // "501 Not Implemented"
    // The first coding that cannot be undone, as sent, and the header that names it
    // ("Content-Encoding" or "Transfer-Encoding"); "" for none.
    const std::string& Coding() const { return msCoding; }
    const std::string& CodingHeader() const { return msCodingHeader; }

private:
    enum class Part
    {
        kHeaders,
        kBody,      // Content-Length bytes
        kToClose,   // every byte up to the close
        kChunkLine, // a chunk's size line
        kChunk,     // a chunk's bytes
        kChunkEnd,  // the line end after them
        kTrailer,   // the lines after the last chunk, up to an empty one
    };
    // Takes one whole line of the headers or of the chunk framing, without its line end.
    void TakeLine(const std::string& sLine);
    void TakeHeaders();
    void TakeChunkSize(const std::string& sLine);
    // Counts bytes taken; false (and too large) when they go over the cap.
    bool Count(size_t nLength);

    size_t mnCap;
    BodyReader mReadBody;
    State mState = State::kPartial;
    Part mPart = Part::kHeaders;
    size_t mnReceived = 0;
    int mnStatus = 0;
    std::string msStatusText;
    std::string msCoding;
    std::string msCodingHeader;
    std::vector<std::string> mHeaders; // the header lines so far, the status line first
    size_t mnHeadSize = 0;
    std::string msLine;    // the line under way
    size_t mnLeft = 0;     // the bytes left of the body or chunk
};

// The record of a client's failed calls: the first one's line, and how many failed after it.
class TgiCallRecord
{
public:
    void Add(const std::string& sLine);
    // "" when no call failed; else the first failure's line, then "N further calls failed."
    std::string Line() const;

private:
    std::string msFirst;
    int mnFurther = 0;
};
