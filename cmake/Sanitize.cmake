# TAMSEL_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour is not recovered from: the first finding ends the program with an
# error, so a test that meets one fails. Configure it in a build folder of its own.
option(TAMSEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TAMSEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
