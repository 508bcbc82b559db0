/*
 * Reads and writes one variable of string, int, double or bool kind through a TypedValueRef, whose
 * mKind says which of its pointers is in use, converting between kinds through text or numeric
 * casts. An int may carry a scale: its text is the int divided by miScale, and text read into it
 * is multiplied back, so a decimal value can live in an int. Conversions into int go through
 * TruncateToInt, which clamps. A reference of kind tvkNone writes nothing and reads as a fixed
 * fallback.
 */
#include "framework/TypedValueRef.h"
#include "framework/IntegerText.h"
#include "framework/Latin1.h"

#include <climits>
#include <cmath>
#include <cstdlib>

double AtofText(const wxString& text)
{
    const std::string bytes = WxToLatin1(text);
    // strtod reads the longest number at the start and ignores the rest; text with no number gives
    // 0.
    return std::strtod(bytes.c_str(), nullptr);
}

int TruncateToInt(double value)
{
    // NaN gives 0 and values beyond the int range clamp to its ends; others truncate toward zero,
    // so -2.7 gives -2.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

namespace {
wxString BoolText(bool value)
{
    return value ? "true" : "false";
}

bool IsTrueText(const wxString& text)
{
    // Only "true", in any case, reads as true; "1" or "yes" read as false.
    return text.IsSameAs("true", false);
}
} // namespace

void TypedValueRef::Clear()
{
    mKind = tvkNone;
    mpString = nullptr;
    mpInt = nullptr;
    mpDouble = nullptr;
    mpBool = nullptr;
}

bool TypedValueRef::ValueEquals(const TypedValueRef& other) const
{
    // Values of different kinds are never equal, even with the same text, and two tvkNone
    // references are not equal either.
    if (mKind != other.mKind)
        return false;
    switch (mKind) {
    case tvkString: return *mpString == *other.mpString;
    case tvkInt: return *mpInt == *other.mpInt;
    case tvkDouble: return *mpDouble == *other.mpDouble;
    case tvkBool: return *mpBool == *other.mpBool;
    case tvkNone: break;
    }
    return false;
}

void TypedValueRef::CopyValueFrom(const TypedValueRef& other)
{
    if (mKind != other.mKind) {
        // Different kinds go through text: a double 2.5 copied into an int with miScale 10 becomes
        // "2.5", read back as 25.
        FromString(other.ToString());
        return;
    }
    switch (mKind) {
    case tvkString: *mpString = *other.mpString; break;
    case tvkInt: *mpInt = *other.mpInt; break;
    case tvkDouble: *mpDouble = *other.mpDouble; break;
    case tvkBool: *mpBool = *other.mpBool; break;
    case tvkNone: break;
    }
}

wxString TypedValueRef::ToString() const
{
    switch (mKind) {
    case tvkString: return *mpString;
    case tvkInt:
        // A scaled int shows as %g of the quotient: 25 with miScale 10 gives "2.5"; %g keeps six
        // significant digits.
        if (miScale == 1)
            return wxString::Format("%i", *mpInt);
        return wxString::Format("%g", static_cast<double>(*mpInt) / miScale);
    case tvkDouble: return wxString::Format("%g", *mpDouble);
    case tvkBool: return BoolText(*mpBool);
    case tvkNone: break;
    }
    return "ERROR";
}

int TypedValueRef::ToInt() const
{
    switch (mKind) {
    case tvkString: return AtoiText(*mpString);
    case tvkInt: return *mpInt;
    case tvkDouble: return TruncateToInt(*mpDouble);
    case tvkBool: return *mpBool ? 1 : 0;
    case tvkNone: break;
    }
    return -1;
}

double TypedValueRef::ToDouble() const
{
    switch (mKind) {
    case tvkString: return AtofText(*mpString);
    case tvkInt: return *mpInt;
    case tvkDouble: return *mpDouble;
    case tvkBool: return *mpBool ? 1.0 : 0.0;
    case tvkNone: break;
    }
    return -1.0;
}

bool TypedValueRef::ToBool() const
{
    switch (mKind) {
    case tvkString: return IsTrueText(*mpString);
    case tvkInt: return *mpInt != 0;
    case tvkDouble: return *mpDouble != 0;
    case tvkBool: return *mpBool;
    case tvkNone: break;
    }
    return false;
}

void TypedValueRef::FromString(const wxString& text)
{
    switch (mKind) {
    case tvkString: *mpString = text; break;
    case tvkInt:
        *mpInt = miScale == 1 ? AtoiText(text) : TruncateToInt(AtofText(text) * miScale);
        break;
    case tvkDouble: *mpDouble = AtofText(text); break;
    case tvkBool: *mpBool = IsTrueText(text); break;
    case tvkNone: break;
    }
}

void TypedValueRef::FromInt(int value)
{
    switch (mKind) {
    case tvkString: *mpString = wxString::Format("%i", value); break;
    case tvkInt: *mpInt = value; break;
    case tvkDouble: *mpDouble = value; break;
    case tvkBool: *mpBool = value != 0; break;
    case tvkNone: break;
    }
}

void TypedValueRef::FromDouble(double value)
{
    switch (mKind) {
    case tvkString: *mpString = wxString::Format("%g", value); break;
    // Truncated with TruncateToInt's clamping; the scale is not applied.
    case tvkInt: *mpInt = TruncateToInt(value); break;
    case tvkDouble: *mpDouble = value; break;
    case tvkBool: *mpBool = value != 0; break;
    case tvkNone: break;
    }
}

void TypedValueRef::FromBool(bool value)
{
    switch (mKind) {
    case tvkString: *mpString = BoolText(value); break;
    case tvkInt: *mpInt = value ? 1 : 0; break;
    case tvkDouble: *mpDouble = value ? 1.0 : 0.0; break;
    case tvkBool: *mpBool = value; break;
    case tvkNone: break;
    }
}
