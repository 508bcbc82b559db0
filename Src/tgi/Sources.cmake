set(TGI_TGI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ShuttleTgi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShuttleTgiStep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiAnswerHead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiAnswerModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiAnswerXml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiClientTestImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiHostLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiHostTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tgiclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgiclientGsoapImpl.cpp
)
set(TGI_GUI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TgiClientTestImplStep.cpp
)

# The SOAP stubs are compiled from our own message header at build time, never committed:
# the preprocessor turns the operation tables into the standard and extension message
# declarations, and soapcpp2 compiles those with the lifecycle messages of TgiService.gsoap.
set(TGI_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/tgi_generated)
set(TGI_INCLUDE_DIRS ${TGI_GENERATED_DIR})
set(TGI_GENERATED_SOURCES ${TGI_GENERATED_DIR}/TgiSoapClient.cpp ${TGI_GENERATED_DIR}/TgiSoapH.h)
# What the SOAP runtime library calls back into: the generated serialisers, fault and header
# hooks (TgiSoapC.cpp) and the namespace table.
set(TGI_GENERATED_CALLBACK_SOURCES ${TGI_GENERATED_DIR}/TgiSoapC.cpp ${TGI_GENERATED_DIR}/Tgi.nsmap)
set(TGI_CALLBACK_SOURCES ${CMAKE_CURRENT_LIST_DIR}/TgiNamespaces.cpp ${TGI_GENERATED_CALLBACK_SOURCES})
set(TGI_GENERATED_SERVER_SOURCES ${TGI_GENERATED_DIR}/TgiSoapServer.cpp)
set_source_files_properties(${TGI_GENERATED_SOURCES} ${TGI_GENERATED_CALLBACK_SOURCES}
  ${TGI_GENERATED_SERVER_SOURCES} PROPERTIES GENERATED TRUE COMPILE_OPTIONS -w)
file(MAKE_DIRECTORY ${TGI_GENERATED_DIR})
add_custom_command(
  OUTPUT ${TGI_GENERATED_DIR}/TgiStandardMessages.gsoap
  COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I${CMAKE_CURRENT_LIST_DIR}/..
          ${CMAKE_CURRENT_LIST_DIR}/TgiStandardMessages.gsoap.in
          -o ${TGI_GENERATED_DIR}/TgiStandardMessages.gsoap
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/TgiStandardMessages.gsoap.in
          ${CMAKE_CURRENT_LIST_DIR}/TgiOperations.def ${CMAKE_CURRENT_LIST_DIR}/TgiOperationArgs.h
  COMMENT "Declaring the standard TGI messages")
add_custom_command(
  OUTPUT ${TGI_GENERATED_DIR}/TgiExtensionMessages.gsoap
  COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I${CMAKE_CURRENT_LIST_DIR}/..
          ${CMAKE_CURRENT_LIST_DIR}/TgiExtensionMessages.gsoap.in
          -o ${TGI_GENERATED_DIR}/TgiExtensionMessages.gsoap
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/TgiExtensionMessages.gsoap.in
          ${CMAKE_CURRENT_LIST_DIR}/TgiExtensions.def ${CMAKE_CURRENT_LIST_DIR}/TgiOperationArgs.h
  COMMENT "Declaring the TGI extension messages")
add_custom_command(
  OUTPUT ${TGI_GENERATED_SOURCES} ${TGI_GENERATED_CALLBACK_SOURCES} ${TGI_GENERATED_SERVER_SOURCES}
         ${TGI_GENERATED_DIR}/TgiSoapStub.h
  COMMAND ${SOAPCPP2} -1 -L -x -w -pTgiSoap -d${TGI_GENERATED_DIR} -I${TGI_GENERATED_DIR}
          ${CMAKE_CURRENT_LIST_DIR}/TgiService.gsoap > ${TGI_GENERATED_DIR}/soapcpp2.log 2>&1
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/TgiService.gsoap ${TGI_GENERATED_DIR}/TgiStandardMessages.gsoap ${TGI_GENERATED_DIR}/TgiExtensionMessages.gsoap
  COMMENT "Compiling the TGI SOAP stubs")
