# BasePluginUtilitiesVersion.h: the version macros, generated from
# project(VERSION) into the build tree, beside the library's other public
# headers in the installed include folder (Install.cmake).
# (Cached, so that the install rules and the API reference see the folder too.)
set(BPU_VERSION_HEADER_DIR ${PROJECT_BINARY_DIR}/include CACHE INTERNAL "The generated version header's folder")
configure_file(${PROJECT_SOURCE_DIR}/cmake/BasePluginUtilitiesVersion.h.in
               ${BPU_VERSION_HEADER_DIR}/BasePluginUtilitiesVersion.h @ONLY)
target_include_directories(BasePluginUtilities PUBLIC $<BUILD_INTERFACE:${BPU_VERSION_HEADER_DIR}>)
