#pragma once
// The words in which a run tells a command-line option given without a value: one place for
// every line that tells one (the command line's own, the unique name's and the work
// directory's refusals, the host's address), and of a value that names an empty variable.
//
// An option has no value when it is the last argument, when only "" follows it, or when the
// argument after it begins with "-" and so starts a key of its own (followedByKey).

#include <wx/string.h>

// "it has no value", or "it has no value (a value never begins with "-")" when followed by a key.
wxString NoValueReason(bool followedByKey);
// "-HDL has no value", or "-FamilyInteger has no value (a value never begins with "-")"
// when followed by a key; the caller ends the sentence.
wxString OptionWithoutValue(const wxString& key, bool followedByKey);
// An option whose absence is valid and which therefore counts as not given:
// "-Family has no value; it counts as not given."
wxString NoValueNote(const wxString& key, bool followedByKey);
// How a refused option's line begins, the value quoted by its start (TextUtils::Quoted):
// "-UniqueName "x__" is refused: ".
wxString RefusalStart(const wxString& key, const wxString& value);
// An option refused for want of a value: "-WorkDirectory "" is refused: it has no value."
wxString NoValueRefusal(const wxString& key, bool followedByKey);
// An option whose value names, as %NAME%, a variable that is set but empty, which would leave
// the value naming another folder than the one meant: "-WorkDirectory "%E%/" is refused: the
// variable E is empty." (the name quoted as the value is).
wxString EmptyVariableRefusal(const wxString& key, const wxString& value, const wxString& variable);
