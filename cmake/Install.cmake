# Install and build-tree export of the library with its framework binding and
# the stand-in kernel and service cache it links against. Consumers:
#   find_package(BasePluginUtilities) -> BasePluginUtilities::BasePluginUtilities
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(bpu_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/BasePluginUtilities)
install(TARGETS BasePluginUtilities BPUFramework BPUSdk VEKKernelUtil_22_9 ServiceCacheBasePlugin
        EXPORT BasePluginUtilitiesTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sdk/include/ ${PROJECT_SOURCE_DIR}/framework/include/ ${PROJECT_SOURCE_DIR}/Utilities/include/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT BasePluginUtilitiesTargets NAMESPACE BasePluginUtilities:: DESTINATION ${bpu_config_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BasePluginUtilitiesConfig.cmake.in
  ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfig.cmake INSTALL_DESTINATION ${bpu_config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfig.cmake
              ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfigVersion.cmake
        DESTINATION ${bpu_config_dir})

# The build tree is usable as it is: -DBasePluginUtilities_DIR=<build dir>.
export(EXPORT BasePluginUtilitiesTargets NAMESPACE BasePluginUtilities::
       FILE ${PROJECT_BINARY_DIR}/BasePluginUtilitiesTargets.cmake)
