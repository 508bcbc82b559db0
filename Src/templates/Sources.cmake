# The four HDL texts are embedded from Rtl/ at build time, in selector order.
set(TEMPLATES_RTL_FILES
  ${PROJECT_SOURCE_DIR}/Rtl/vlog/core/instructions.v
  ${PROJECT_SOURCE_DIR}/Rtl/vhdl/core/instructions.vhd
  ${PROJECT_SOURCE_DIR}/Rtl/vlog/core/acmtable.v
  ${PROJECT_SOURCE_DIR}/Rtl/vhdl/core/acmtable.vhd
)
string(REPLACE ";" "|" templates_rtl_inputs "${TEMPLATES_RTL_FILES}")
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/TemplateRtlTexts.cpp
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/TemplateRtlTexts.cpp
          -DSYMBOL=gTemplateRtlTexts "-DINPUTS=${templates_rtl_inputs}"
          -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
  DEPENDS ${TEMPLATES_RTL_FILES} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
  COMMENT "Embedding the HDL template texts"
  VERBATIM)

set(TEMPLATES_CORE_SOURCES
  ${CMAKE_CURRENT_BINARY_DIR}/TemplateRtlTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateRtl.cpp
)
