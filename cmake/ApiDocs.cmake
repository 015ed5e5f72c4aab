# api-docs: the API reference of the installed headers, by Doxygen, into
# <build>/docs/api/html (see docs/Doxyfile.in). Not part of the default build;
# any Doxygen warning fails it, an undocumented public member included.
find_program(BPU_DOXYGEN doxygen)
set(BPU_API_DOCS_DIR ${PROJECT_BINARY_DIR}/docs/api)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${BPU_API_DOCS_DIR}/Doxyfile @ONLY)
if(BPU_DOXYGEN)
  add_custom_target(api-docs
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${BPU_API_DOCS_DIR}/html
    COMMAND ${BPU_DOXYGEN} ${BPU_API_DOCS_DIR}/Doxyfile
    WORKING_DIRECTORY ${BPU_API_DOCS_DIR}
    COMMENT "API reference: ${BPU_API_DOCS_DIR}/html/index.html"
    VERBATIM)
else()
  add_custom_target(api-docs
    COMMAND ${CMAKE_COMMAND} -E echo "api-docs: doxygen not found; install it with: bash cmake/install-dependencies.sh doxygen"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
