set(IPXACT_TGI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SpiritComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpiritComponentWriter.cpp
)
