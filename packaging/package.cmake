# `make package`: the Debian packages of the installed tree, by CPack, one
# per component: the program (zephrolantimax, every file installed without
# a component), the shared library (libzephrolantimax1, component library),
# its headers, static library, CMake and pkg-config files
# (libzephrolantimax-dev, component development) and the Python module
# (python3-zephrolantimax, component python). The package preset configures
# them (prefix /usr, no tests, no -Werror); the binaries are stripped, the
# dependencies are dpkg-shlibdeps', and each package's doc folder holds the
# copyright file and the changelog as Debian wants them.
option(ZX_DEBIAN_PACKAGE "Install the doc folder as a Debian package has it" OFF)
set(ZX_DEVELOPMENT_PACKAGE libzephrolantimax-dev)
set(ZX_PYTHON_PACKAGE python3-zephrolantimax)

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
  foreach(component library development python)
    string(TOUPPER ${component} upper)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${zx_debian_changelog}.gz
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ZX_${upper}_PACKAGE} COMPONENT ${component})
  endforeach()
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${ZX_DOC_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zephrolantimax authors")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}_${PROJECT_VERSION}_${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SUGGESTS "cups-client")
# Each package's description: its short one on the first line, then the
# long one, whose paragraphs CPack indents. CPack would put a summary other
# than its default before every package's: the project's description is
# the program's summary only.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "telephone-traffic engineering calculator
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

# The program: what is installed without a component.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${ZX_LIBRARY_PACKAGE})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# A shlibs file and the ldconfig trigger, from the library's soname.
# (CPack takes these for every package; only the library's has a soname.)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/library-triggers/triggers)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION "telephone-traffic engineering library
Zephrolantimax's engine and staffing as a shared library for programs: the
probabilities of Erlang B, Poisson, Engset, Extended Erlang B and Erlang C,
the circuits needed for a grade of service (whole and real) and the largest
loads, at any scale; contact-centre staffing under Erlang C and Erlang A;
and the bandwidth of a voice call.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${ZX_DEVELOPMENT_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${ZX_LIBRARY_PACKAGE} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "telephone-traffic engineering library (development files)
The headers of Zephrolantimax's library (include/zephrolantimax/), its
static library, a CMake package (find_package(Zephrolantimax), the target
Zephrolantimax::zephrolantimax) and a pkg-config file (zephrolantimax), to
build programs on it.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME ${ZX_PYTHON_PACKAGE})
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# The compiled core is built for one Python: that one and no later.
if(ZX_PYTHON_VERSION)
  string(REPLACE "." ";" zx_python_parts ${ZX_PYTHON_VERSION})
  list(GET zx_python_parts 0 zx_python_major)
  list(GET zx_python_parts 1 zx_python_minor)
  math(EXPR zx_python_next "${zx_python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${ZX_PYTHON_VERSION}), python3 (<< ${zx_python_major}.${zx_python_next}), python3-numpy")
endif()
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-pandas")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "telephone-traffic engineering for Python 3
The Python module zephrolantimax: Zephrolantimax's engine in one submodule
per model (erlang_b, poisson, engset, extended_erlang_b, erlang_c), each
with size, blocking and reverse, contact-centre staffing (staff) and the
bandwidth of voice calls (bandwidth), their arguments the command line's
options, every number a scalar or a NumPy array computed in C++.")
include(CPack)
