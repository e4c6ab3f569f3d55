# `make package`: a Debian package of the installed tree, by CPack. The
# package preset configures it (prefix /usr, no tests, no -Werror); the
# binary is stripped, the dependencies are dpkg-shlibdeps', and the doc
# folder holds the copyright file and the changelog as Debian wants them.
option(ZX_DEBIAN_PACKAGE "Install the doc folder as a Debian package has it" OFF)

set(CPACK_PACKAGE_CONTACT "The Zephrolantimax authors <authors@zephrolantimax.org>"
  CACHE STRING "The package's maintainer")

if(ZX_DEBIAN_PACKAGE)
  # The entry's date in the form a Debian changelog writes it.
  execute_process(COMMAND date -u -R -d ${ZX_RELEASE_DATE}
    OUTPUT_VARIABLE ZX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${ZX_DOC_DIR})
  # A native package's changelog.gz is in the Debian changelog format.
  set(zx_debian_changelog ${PROJECT_BINARY_DIR}/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${zx_debian_changelog} @ONLY)
  add_custom_command(OUTPUT ${zx_debian_changelog}.gz
    COMMAND gzip -9 -n -c ${zx_debian_changelog} > ${zx_debian_changelog}.gz
    DEPENDS ${zx_debian_changelog})
  add_custom_target(zx_debian_changelog ALL DEPENDS ${zx_debian_changelog}.gz)
  install(FILES ${zx_debian_changelog}.gz DESTINATION ${ZX_DOC_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${ZX_DOC_DIR})
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${ZX_DOC_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zephrolantimax authors")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}_${PROJECT_VERSION}_${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
# The short description, then the long one, whose paragraphs CPack indents.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "telephone-traffic engineering calculator")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Zephrolantimax sizes trunk groups and contact centres. Full-screen in an
80 x 25 colour terminal, it answers how many circuits a busy-hour load needs
at a grade of service, and how much load a number of circuits carries,
under Erlang B, Poisson and Erlang C, with printed reports, unit
conversions, a calculator and a tutorial.

Its command line answers the same questions for scripts and spreadsheets,
exactly at any scale, under Erlang B, Poisson, Erlang C, Engset and
Extended Erlang B; staffs a contact centre interval by interval under
Erlang C and Erlang A; and draws blocking, capacity and service-level
charts as SVG. Answers come as text, csv or JSON.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
