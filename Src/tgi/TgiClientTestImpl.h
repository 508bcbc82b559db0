#pragma once
// The offline TGI client: answers in the host's place when no "url" is given, so that
// every host-driven road (reading the instance's parameters, writing them back,
// registering the component file) runs without a host. Every operation answers a fixed
// value, except the parameter operations, which work on the offline host's table
// gTgiDataTable: ids Id0, Id1, ... name the table's rows.

#include <memory>
#include <string>
#include <vector>

#include "tgi/ShuttleTgi.h"
#include "tgi/Tgiclient.h"

// Every operation answers its kind's fixed value: "" for texts, 999 for integers, 1 for the
// model parameter's data type, false, an empty id list, a plain generator answer without text.
class TgiFixedAnswers : public Tgiclient
{
public:
#define TGI_OP(kind, operation, answer, answerType, args) \
    TGI_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) override;
#include "tgi/TgiOperations.def"
#undef TGI_OP
#define TGI_EXT(kind, operation, answer, need, args) \
    TGI_EXT_RESULT_##kind operation(TGI_ARGS_REST(_ TGI_WALK(PARAM, args))) override;
#include "tgi/TgiExtensions.def"
#undef TGI_EXT
};

class TgiClientTestImpl : public TgiFixedAnswers
{
public:
    TgiClientTestImpl(); // works on gTgiDataTable
    ~TgiClientTestImpl() override; // sends nothing anywhere

    std::string getAddressSpaceRange(const std::string& addressSpaceID) override;
    // The table's ids, fixed by the first request (FillTestParameterIds).
    TgiIdList getComponentModelParameterIDs(const std::string& componentID, const std::string& usageType) override;
    std::string getValue(const std::string& elementID) override;
    // The row's parameter name, whatever attribute is asked for.
    std::string getValueAttribute(const std::string& elementID, const std::string& attrName) override;
    bool setValue(const std::string& elementID, const std::string& value) override;

private:
    int FindRow(const std::string& sId) const; // first row with the id, or -1

    ShuttleTgi* mpTable;
};

// An array of strings that id lists can point into; "no array" and "an array of no
// entries" are told apart, as the offline host fills its id list only once.
class TgiStringArray
{
public:
    bool HasArray() const { return mbHasArray; }
    void Assign(const std::vector<std::string>& items);
    void Free(); // back to no array
    TgiIdList List() const;

private:
    bool mbHasArray = false;
    std::vector<std::unique_ptr<std::string>> mItems;
    std::vector<std::string*> mItemPointers;
};

// The offline host's model parameters: name, value and id rows.
extern ShuttleTgi gTgiDataTable;
// The ids answered by the offline getComponentModelParameterIDs; no array until the
// first request.
extern TgiStringArray gTestParameterIds;

// Copies the pages' values into gTgiDataTable (the "Do: Initialise Tgi" action); the
// offline client runs it before it answers its first id list. The host actions install
// it; without one the table keeps the rows it has. Returns the previous one.
using TgiDataInitialiser = void (*)();
TgiDataInitialiser SetTgiDataInitialiser(TgiDataInitialiser initialiser);

// Answers gTestParameterIds, filling it first when it holds no array: the initialiser
// runs, then the ids Id0 .. Id(n-1) for the n rows of gTgiDataTable.
TgiIdList FillTestParameterIds();

TgiIdList MakeEmptyTgiIdList();

// The endpoint is ignored.
Tgiclient* CreateTgiClientTestImpl(const std::string& sEndpoint);

// Every row of gTgiDataTable to the debug log (the "Log: Tgi Data" command).
void DumpTgiData();

// The offline client's fixed number, 1234: a probe that its code is linked in. Nothing in
// the program calls it.
int TgiTestNumber();
