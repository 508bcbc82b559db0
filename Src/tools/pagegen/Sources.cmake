set(PAGEGEN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ByteText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenInterface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GenInterfaceStep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Yaml.cpp
)
