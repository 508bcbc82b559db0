/*
 * Tests TypedValueRef, which refers to a string, int (optionally scaled), double or bool variable
 * and reads or writes it as text, int, double or bool. MakeRef builds each kind over the fields of
 * one Vars, and rkNone gives a default-constructed reference that reads as "ERROR", -1 and false.
 * Further tests cover same-kind comparison, copying between kinds and clearing.
 */
#include "framework/TypedValueRef.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// One variable of every kind, freshly set for each case.
struct Vars {
    wxString s;
    int i = 0;
    double d = 0;
    bool b = false;
};

enum RefKind { rkString, rkInt, rkScaled10, rkDouble, rkBool, rkNone };

// The returned reference points into v, as the writes through FromInt show, so v must outlive it.
TypedValueRef MakeRef(Vars& v, RefKind kind)
{
    switch (kind) {
    case rkString: return TypedValueRef(v.s);
    case rkInt: return TypedValueRef(v.i);
    case rkScaled10: return TypedValueRef(v.i, 10);
    case rkDouble: return TypedValueRef(v.d);
    case rkBool: return TypedValueRef(v.b);
    case rkNone: break;
    }
    // Reached only for rkNone; the default-constructed reference has no variable.
    return TypedValueRef();
}
} // namespace

// Worked results include an int 25 with scale 10 reading as "2.5"; a double 1e20 whose ToInt
// clamps to 2147483647; and the string "TRUE" reading true as a bool while "12abc" reads false.
TEST(TypedValueRef, ReadsEachKindAsTextNumberAndBoolean)
{
    struct Case {
        RefKind kind;
        const char* s; int i; double d; bool b; // the variable's value
        const char* text; int asInt; double asDouble; bool asBool;
    };
    const Case cases[] = {
        {rkString, "12abc", 0, 0, false, "12abc", 12, 12.0, false},
        {rkString, "TRUE", 0, 0, false, "TRUE", 0, 0.0, true},
        {rkString, "  -7", 0, 0, false, "  -7", -7, -7.0, false},
        {rkInt, "", 25, 0, false, "25", 25, 25.0, true},
        {rkInt, "", 0, 0, false, "0", 0, 0.0, false},
        {rkScaled10, "", 25, 0, false, "2.5", 25, 25.0, true},
        {rkScaled10, "", -3, 0, false, "-0.3", -3, -3.0, true},
        {rkDouble, "", 0, -2.75, false, "-2.75", -2, -2.75, true},
        {rkDouble, "", 0, 1e20, false, "1e+20", 2147483647, 1e20, true},
        {rkBool, "", 0, 0, true, "true", 1, 1.0, true},
        {rkBool, "", 0, 0, false, "false", 0, 0.0, false},
        {rkNone, "", 0, 0, false, "ERROR", -1, -1.0, false},
    };
    for (const Case& c : cases) {
        // All four fields are set from the case, but only the field of the case's kind is read.
        Vars v{c.s, c.i, c.d, c.b};
        const TypedValueRef r = MakeRef(v, c.kind);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, r.ToString());
        EXPECT_EQ(c.asInt, r.ToInt());
        EXPECT_DOUBLE_EQ(c.asDouble, r.ToDouble());
        EXPECT_EQ(c.asBool, r.ToBool());
    }
}

// FromString parses by kind. A scaled int keeps tenths truncated toward zero (2.57 holds 25), a
// plain int clamps at 2147483647, and a bool is set only by "true" in any case, so "t" and "Yes"
// give false.
TEST(TypedValueRef, StoresTextIntoEachKind)
{
    struct Case { RefKind kind; const char* text; const char* stored; };
    const Case cases[] = {
        {rkString, "TRUE", "TRUE"},
        {rkInt, "2.57", "2"},
        {rkInt, "12abc", "12"},
        {rkInt, "abc", "0"},
        {rkInt, "99999999999", "2147483647"},
        {rkScaled10, "2.57", "2.5"}, // 25 held, truncated toward zero
        {rkScaled10, "-2.57", "-2.5"},
        {rkScaled10, "3.14", "3.1"},
        {rkDouble, "1.5e3x", "1500"},
        {rkDouble, "x", "0"},
        {rkBool, "True", "true"},
        {rkBool, "Yes", "false"},
        {rkBool, "t", "false"},
        {rkNone, "5", "ERROR"},
    };
    for (const Case& c : cases) {
        Vars v;
        TypedValueRef r = MakeRef(v, c.kind);
        r.FromString(c.text);
        EXPECT_EQ(c.stored, r.ToString()) << "kind " << c.kind << " text " << c.text;
    }
}

// FromInt, FromDouble and FromBool write the held int without scaling, unlike FromString: on a
// scaled ref -7 reads "-0.7", -2.9 truncates to -2 and reads "-0.2", and true holds 1, reading
// "0.1".
TEST(TypedValueRef, StoresNumbersAndBooleansIntoEachKind)
{
    struct Case { RefKind kind; const char* afterInt; const char* afterDouble; const char* afterBool; };
    // FromInt(-7), FromDouble(-2.9), FromBool(true)
    const Case cases[] = {
        {rkString, "-7", "-2.9", "true"},
        {rkInt, "-7", "-2", "1"},
        {rkScaled10, "-0.7", "-0.2", "0.1"},
        {rkDouble, "-7", "-2.9", "1"},
        {rkBool, "true", "true", "true"},
        {rkNone, "ERROR", "ERROR", "ERROR"},
    };
    for (const Case& c : cases) {
        Vars v;
        TypedValueRef r = MakeRef(v, c.kind);
        r.FromInt(-7);
        EXPECT_EQ(c.afterInt, r.ToString()) << "kind " << c.kind;
        r.FromDouble(-2.9);
        EXPECT_EQ(c.afterDouble, r.ToString()) << "kind " << c.kind;
        r.FromBool(true);
        EXPECT_EQ(c.afterBool, r.ToString()) << "kind " << c.kind;
    }
    // FromInt(0) through a temporary reference still clears the caller's bool.
    bool b = true;
    TypedValueRef(b).FromInt(0);
    EXPECT_FALSE(b);
}

// a and b differ only in the case of their text, so every other pairing compares equal values and
// isolates the kind check.
TEST(TypedValueRef, ComparesOnlySameKinds)
{
    Vars a{"On", 1, 1.0, true};
    Vars b{"on", 1, 1.0, true};
    struct Case { RefKind left; RefKind right; bool equal; };
    const Case cases[] = {
        {rkString, rkString, false}, // case-sensitive
        {rkInt, rkInt, true},
        {rkInt, rkScaled10, true},  // the scale is not consulted
        {rkInt, rkBool, false},     // both hold 1, kinds differ
        {rkDouble, rkDouble, true},
        {rkBool, rkBool, true},
        {rkNone, rkNone, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.equal, MakeRef(a, c.left).ValueEquals(MakeRef(b, c.right)))
            << c.left << " vs " << c.right;

    // NaN is never equal to itself, so ValueEquals follows floating-point comparison.
    double nan = std::nan("");
    EXPECT_FALSE(TypedValueRef(nan).ValueEquals(TypedValueRef(nan)));
}

TEST(TypedValueRef, CopiesValuesAndClearsKeepingTheScale)
{
    int from = 42, to = 0;
    TypedValueRef target(to, 10);
    // Same kind: the raw 42 is copied, and the target's scale is not applied.
    target.CopyValueFrom(TypedValueRef(from));
    EXPECT_EQ(42, to);

    wxString text = "3.5";
    // "3.5" passes through the target's FromString with scale 10, giving 35.
    target.CopyValueFrom(TypedValueRef(text)); // another kind goes through its text
    EXPECT_EQ(35, to);

    // Clear drops the kind and the pointer but keeps miScale, so a later rebind keeps its scale.
    target.Clear();
    EXPECT_EQ(tvkNone, target.mKind);
    EXPECT_EQ(nullptr, target.mpInt);
    EXPECT_EQ(10, target.miScale);
    EXPECT_FALSE(target.IsString());
    EXPECT_TRUE(TypedValueRef(text).IsString());
}
