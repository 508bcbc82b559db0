/*
 * Pairs each text member of PageSections with the marker name it fills, through member pointers,
 * so the writer can loop over every section instead of naming each one.
 */
#include "tools/pagegen/PageSections.h"

// The entries follow the member order. Missing entries would compile as null pointers, so a new
// member needs an entry here and a raised kPageSectionCount.
const PageSectionInfo gPageSections[kPageSectionCount] = {
    {"Ids", &PageSections::msIds},
    {"Dispatch", &PageSections::msDispatch},
    {"ChoiceInits", &PageSections::msChoiceInits},
    {"VarInits", &PageSections::msVarInits},
    {"VarDeriv", &PageSections::msVarDeriv},
    {"PopEx", &PageSections::msPopEx},
    {"AcceptChange", &PageSections::msAcceptChange},
    {"FunctionDefs", &PageSections::msFunctionDefs},
    {"Validations", &PageSections::msValidations},
    {"VerilogGenerics", &PageSections::msVerilogGenerics},
    {"VhdlGenerics", &PageSections::msVhdlGenerics},
    {"ValueSetters", &PageSections::msValueSetters},
    {"ShuttleExchanges", &PageSections::msShuttleExchanges},
    {"ShuttleExchangesDerived", &PageSections::msShuttleExchangesDerived},
    {"Params", &PageSections::msParams},
    {"ChoiceDeclares", &PageSections::msChoiceDeclares},
    {"VarDeclares", &PageSections::msVarDeclares},
    {"FunctionDeclares", &PageSections::msFunctionDeclares},
};
