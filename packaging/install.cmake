# What `make install` and the package put under the prefix, by GNUInstallDirs:
#   bin/zephrolantimax
#   share/man/man1/zephrolantimax.1.gz                      (man/CMakeLists.txt)
#   share/bash-completion/completions/zephrolantimax
#   share/zsh/site-functions/_zephrolantimax                (ZX_ZSH_COMPLETION_DIR)
#   share/fish/vendor_completions.d/zephrolantimax.fish
#   share/doc/zephrolantimax/  README.md, LICENSE (copyright in the package),
#                              changelog, examples/ and docs/
# The completion scripts are the program's own (zephrolantimax completion
# SHELL), made from its command table when it is built.
set(ZX_ZSH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/zsh/site-functions"
  CACHE STRING "Where zsh finds the completion function, under the prefix")
set(ZX_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}")

set(zx_completions)
foreach(shell bash zsh fish)
  set(script ${PROJECT_BINARY_DIR}/completions/zephrolantimax.${shell})
  add_custom_command(OUTPUT ${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/completions
    COMMAND zephrolantimax completion ${shell} > ${script}
    DEPENDS zephrolantimax
    COMMENT "Writing the ${shell} completion")
  list(APPEND zx_completions ${script})
endforeach()
add_custom_target(zx_completions ALL DEPENDS ${zx_completions})
install(FILES ${PROJECT_BINARY_DIR}/completions/zephrolantimax.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME zephrolantimax)
install(FILES ${PROJECT_BINARY_DIR}/completions/zephrolantimax.zsh
  DESTINATION ${ZX_ZSH_COMPLETION_DIR} RENAME _zephrolantimax)
install(FILES ${PROJECT_BINARY_DIR}/completions/zephrolantimax.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/docs DESTINATION ${ZX_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${ZX_DOC_DIR})
