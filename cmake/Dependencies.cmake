# wxWidgets through wx-config: the logic links wxBase only (compiled without GUI support,
# so a display dependency cannot creep in); the windows link the GTK libraries.
find_program(WX_CONFIG wx-config REQUIRED)

function(tamsel_wx_target name what)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${what} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${what} OUTPUT_VARIABLE libs
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # wxUSE_GUI=0 is set per target (PRIVATE) on the display-free libraries, so that it
  # never leaks into the window code that links them.
  string(REPLACE "-DwxUSE_GUI=0" "" flags "${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_compile_options(${name} INTERFACE ${flags})
  target_link_libraries(${name} INTERFACE ${libs})
endfunction()

tamsel_wx_target(wx_base base)
tamsel_wx_target(wx_gui "core,html,adv,base")
find_package(PkgConfig REQUIRED)
# The windows make a few GTK calls of their own (the focus signal of a top-level window).
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
pkg_check_modules(GSOAP REQUIRED IMPORTED_TARGET GLOBAL gsoap++)
# The host's answers are read with expat.
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET GLOBAL expat)
find_program(SOAPCPP2 soapcpp2 REQUIRED)

# The program asks the X server itself whether a display opens before the toolkit starts.
find_package(X11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
