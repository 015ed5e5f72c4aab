# api-docs: the API reference of the installed headers, by Doxygen, into
# <build>/docs/api/html (see docs/Doxyfile.in): the library's, and the testing
# kit's with its test support in html/testing-kit (docs/DoxyfileTestingKit.in),
# linked from the library's main page. Not part of the default build; any
# Doxygen warning fails it, an undocumented public member of the library
# included.
#
# BPU_INSTALL_API_DOCS=ON (the package presets) builds it with everything and
# installs it with the development files, in share/doc/<package>/api.
find_program(BPU_DOXYGEN doxygen)
set(BPU_API_DOCS_DIR ${PROJECT_BINARY_DIR}/docs/api)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${BPU_API_DOCS_DIR}/Doxyfile @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/DoxyfileTestingKit.in ${BPU_API_DOCS_DIR}/DoxyfileTestingKit @ONLY)
option(BPU_INSTALL_API_DOCS "Build the API reference with everything and install it with the development files" OFF)
set(bpu_api_docs_all)
if(BPU_INSTALL_API_DOCS)
  if(NOT BPU_DOXYGEN)
    message(FATAL_ERROR "BPU_INSTALL_API_DOCS needs doxygen: bash cmake/install-dependencies.sh doxygen")
  endif()
  set(bpu_api_docs_all ALL)
endif()
if(BPU_DOXYGEN)
  add_custom_target(api-docs ${bpu_api_docs_all}
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${BPU_API_DOCS_DIR}/html
    COMMAND ${BPU_DOXYGEN} ${BPU_API_DOCS_DIR}/Doxyfile
    COMMAND ${BPU_DOXYGEN} ${BPU_API_DOCS_DIR}/DoxyfileTestingKit
    WORKING_DIRECTORY ${BPU_API_DOCS_DIR}
    COMMENT "API reference: ${BPU_API_DOCS_DIR}/html/index.html"
    VERBATIM)
else()
  add_custom_target(api-docs
    COMMAND ${CMAKE_COMMAND} -E echo "api-docs: doxygen not found; install it with: bash cmake/install-dependencies.sh doxygen"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
if(BPU_INSTALL_API_DOCS AND BPU_INSTALL)
  if(BPU_DEBIAN_PACKAGES)
    set(bpu_api_docs_destination ${CMAKE_INSTALL_DATAROOTDIR}/doc/${bpu_deb_dev}/api)
  else()
    set(bpu_api_docs_destination ${CMAKE_INSTALL_DOCDIR}/api)
  endif()
  install(DIRECTORY ${BPU_API_DOCS_DIR}/html/ DESTINATION ${bpu_api_docs_destination} COMPONENT ${bpu_dev_component})
endif()
