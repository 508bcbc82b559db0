# Turns text files into byte arrays of one C++ source, so that the program carries them
# without reading anything at run time.
#   cmake -DOUTPUT=<file.cpp> -DSYMBOL=<array name> -DINPUTS=<file>|<file>|... -P EmbedText.cmake
# Each file is read as text (a carriage return is dropped) and gets one line feed appended,
# so its last line, empty, ends the text. The array holds one {bytes, length} entry per
# file, in the order given.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(body "// Made by cmake/EmbedText.cmake from the files below; edit those, not this.\n")
string(APPEND body "#include \"templates/EmbeddedText.h\"\n\nnamespace {\n\n")
set(entries "")
set(index 0)
foreach(input IN LISTS inputs)
  file(READ "${input}" text)
  string(REPLACE "\r" "" text "${text}")
  string(APPEND text "\n")
  string(LENGTH "${text}" length)
  string(HEX "${text}" hex)
  # 16 bytes a line, each byte a 0x.. literal
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
         "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  get_filename_component(name "${input}" NAME)
  string(APPEND body "// ${name}\nconst char kText${index}[] = {\n${hex}0x00};\n\n")
  string(APPEND entries "    {kText${index}, ${length}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "} // namespace\n\nextern const EmbeddedText ${SYMBOL}[] = {\n${entries}};\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
