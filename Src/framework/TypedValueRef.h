#pragma once
// A tagged reference to one bound variable, so that generic code (the GUI builder's ties,
// the shuttles) can move a value to and from text without knowing the variable's type.

#include <wx/string.h>

enum TypedValueKind { tvkNone = 0, tvkString = 1, tvkInt = 2, tvkDouble = 3, tvkBool = 4 };

// Integer texts are read by framework/IntegerText.h (AtoiText, AtollText).
double AtofText(const wxString& text); // the longest leading number, as strtod
// Truncates toward zero; NaN gives 0 and values beyond the int range are clamped.
int TruncateToInt(double value);

class TypedValueRef
{
public:
    TypedValueRef() = default;
    TypedValueRef(wxString& var) : mKind(tvkString), mpString(&var) {}
    TypedValueRef(int& var) : mKind(tvkInt), mpInt(&var) {}
    TypedValueRef(int& var, int scale) : mKind(tvkInt), mpInt(&var), miScale(scale) {}
    TypedValueRef(double& var) : mKind(tvkDouble), mpDouble(&var) {}
    TypedValueRef(bool& var) : mKind(tvkBool), mpBool(&var) {}

    // Kind none, every pointer null; the scale stays.
    void Clear();
    bool IsString() const { return mKind == tvkString; }

    // Same kind and same value; strings case-sensitive, the scale is not consulted.
    bool ValueEquals(const TypedValueRef& other) const;
    // Same kind: copies the value; another kind: goes through the other's text.
    void CopyValueFrom(const TypedValueRef& other);

    wxString ToString() const;
    int ToInt() const;
    double ToDouble() const;
    bool ToBool() const;
    void FromString(const wxString& text);
    void FromInt(int value);
    void FromDouble(double value);
    void FromBool(bool value);

    TypedValueKind mKind = tvkNone;
    wxString* mpString = nullptr;
    int* mpInt = nullptr;
    int miScale = 1; // an integer's text is its value divided by the scale
    double* mpDouble = nullptr;
    bool* mpBool = nullptr;
};
