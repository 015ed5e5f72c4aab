# BasePluginUtilitiesVersion.h: the version macros, generated from
# project(VERSION) into the build tree, beside the library's other public
# headers in the installed include folder (Install.cmake).
set(BPU_VERSION_HEADER_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${PROJECT_SOURCE_DIR}/cmake/BasePluginUtilitiesVersion.h.in
               ${BPU_VERSION_HEADER_DIR}/BasePluginUtilitiesVersion.h @ONLY)
target_include_directories(BasePluginUtilities PUBLIC $<BUILD_INTERFACE:${BPU_VERSION_HEADER_DIR}>)
