#pragma once
// Walks an argument column of TgiOperations.def or TgiExtensions.def, a sequence of (type, name) pairs:
// TGI_WALK(MODE, column) gives ", TGI_MODE_type(name)" for each pair, in order, and nothing
// for an empty column. TGI_ARGS_REST(_ list) drops the first comma of such a list.
// No includes: the SOAP message declarations are made from this file by the preprocessor.

#define TGI_ARGS_APPLY(macro, ...) macro(__VA_ARGS__)
#define TGI_ARGS_DROP_FIRST(first, ...) __VA_ARGS__
#define TGI_ARGS_REST(...) TGI_ARGS_APPLY(TGI_ARGS_DROP_FIRST, __VA_ARGS__)

#define TGI_WALK(mode, column) TGI_WALK_EXPAND(TGI_WALK_##mode##_A column)
#define TGI_WALK_EXPAND(...) TGI_WALK_FINISH(__VA_ARGS__)
#define TGI_WALK_FINISH(...) __VA_ARGS__##_END // the walk's last macro name becomes an empty one

// Each mode alternates two macros so that every pair of the column is taken in turn.
#define TGI_WALK_PARAM_A(type, name) , TGI_PARAM_##type(name) TGI_WALK_PARAM_B
#define TGI_WALK_PARAM_B(type, name) , TGI_PARAM_##type(name) TGI_WALK_PARAM_A
#define TGI_WALK_PARAM_A_END
#define TGI_WALK_PARAM_B_END

#define TGI_WALK_SOAP_A(type, name) , TGI_SOAP_##type(name) TGI_WALK_SOAP_B
#define TGI_WALK_SOAP_B(type, name) , TGI_SOAP_##type(name) TGI_WALK_SOAP_A
#define TGI_WALK_SOAP_A_END
#define TGI_WALK_SOAP_B_END

#define TGI_WALK_SEND_A(type, name) , TGI_SEND_##type(name) TGI_WALK_SEND_B
#define TGI_WALK_SEND_B(type, name) , TGI_SEND_##type(name) TGI_WALK_SEND_A
#define TGI_WALK_SEND_A_END
#define TGI_WALK_SEND_B_END

#define TGI_WALK_TAKE_A(type, name) , TGI_TAKE_##type(name) TGI_WALK_TAKE_B
#define TGI_WALK_TAKE_B(type, name) , TGI_TAKE_##type(name) TGI_WALK_TAKE_A
#define TGI_WALK_TAKE_A_END
#define TGI_WALK_TAKE_B_END

// The address of the column's first parameter, after a comma; nothing for an empty column:
// TGI_WALK(FIRST, column).
#define TGI_WALK_FIRST_A(type, name) , &name TGI_WALK_SKIP_B
#define TGI_WALK_FIRST_A_END
#define TGI_WALK_SKIP_A(type, name) TGI_WALK_SKIP_B
#define TGI_WALK_SKIP_B(type, name) TGI_WALK_SKIP_A
#define TGI_WALK_SKIP_A_END
#define TGI_WALK_SKIP_B_END

// The client's parameters: TGI_WALK(PARAM, column).
#define TGI_PARAM_S(name) const std::string& name
#define TGI_PARAM_N(name) const std::string& name
#define TGI_PARAM_B(name) bool name
#define TGI_PARAM_L(name) const TgiStringList& name
#define TGI_PARAM_V(name) const Vlnv& name
#define TGI_PARAM_P(name) const TgiNameValuePairs& name

// The SOAP messages' parameters: TGI_WALK(SOAP, column).
#define TGI_SOAP_S(name) std::string name
#define TGI_SOAP_N(name) ns3__spiritNumberType name
#define TGI_SOAP_B(name) bool name
#define TGI_SOAP_L(name) soapStringArrayType* name
