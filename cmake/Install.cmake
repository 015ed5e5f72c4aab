# Install rules, package files and the build-tree export.
#
# Install components (cmake --install <build> [--component <name>]):
#   Library   the library, its framework binding and the platform's declarations;
#             the CMake package and the pkg-config file. The default.
#   Platform  the stand-in kernel and service cache. They carry the platform's
#             own library names, so they are installed only when asked, into a
#             prefix of their own, never beside the real platform's libraries.
#   Testing   the testing kit: the in-memory application, the kernel's
#             inspection headers and the base plug-in's component. Needs Platform.
#
# Consumers: find_package(BasePluginUtilities [COMPONENTS Platform Testing]).
include(CMakePackageConfigHelpers)

set(bpu_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/BasePluginUtilities)

# Installed libraries find their sibling libraries from any prefix.
if(APPLE)
  set(bpu_origin @loader_path)
else()
  set(bpu_origin $ORIGIN)
endif()
set_target_properties(BasePluginUtilities VEKKernelUtil_22_9 ServiceCacheBasePlugin PROPERTIES INSTALL_RPATH ${bpu_origin})

# The exported names are the aliases the build tree offers.
set_target_properties(BPUKernelApi PROPERTIES EXPORT_NAME KernelApi)
set_target_properties(BPUSdk PROPERTIES EXPORT_NAME Sdk)
set_target_properties(BPUFramework PROPERTIES EXPORT_NAME Framework)
set_target_properties(BPUApplication PROPERTIES EXPORT_NAME Application)
set_target_properties(BPUBasePluginComponent PROPERTIES EXPORT_NAME BasePluginComponent)

# bpu_install_set(<set> COMPONENT <component> [EXCLUDE_FROM_ALL] TARGETS <targets...> HEADERS <folders...>)
# One export set: its targets, its headers and its targets file, installed as
# one component and exported to the build tree as well.
function(bpu_install_set set)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "COMPONENT" "TARGETS;HEADERS" ${ARGN})
  set(exclude)
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS ${ARG_TARGETS} EXPORT ${set} ${exclude}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${ARG_COMPONENT} NAMELINK_COMPONENT ${ARG_COMPONENT}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${ARG_COMPONENT}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${ARG_COMPONENT})
  if(ARG_HEADERS)
    install(DIRECTORY ${ARG_HEADERS} DESTINATION ${BPU_INSTALL_INCLUDEDIR} COMPONENT ${ARG_COMPONENT} ${exclude})
  endif()
  install(EXPORT ${set} NAMESPACE BasePluginUtilities:: DESTINATION ${bpu_config_dir}
          COMPONENT ${ARG_COMPONENT} ${exclude})
  export(EXPORT ${set} NAMESPACE BasePluginUtilities:: FILE ${PROJECT_BINARY_DIR}/${set}.cmake)
endfunction()

# Three sets in dependency order: the platform's declarations (with the
# binding's handles they are written in), the platform's libraries
# (stand-ins), the library. The config file reads them in that order
# and finds the real platform's libraries where the stand-ins are not installed.
bpu_install_set(BasePluginUtilitiesSdkTargets COMPONENT Library
  TARGETS BPUKernelApi BPUFramework BPUSdk
  HEADERS ${PROJECT_SOURCE_DIR}/sdk/kernel/include/ ${PROJECT_SOURCE_DIR}/framework/include/
          ${PROJECT_SOURCE_DIR}/sdk/include/)
bpu_install_set(BasePluginUtilitiesPlatformTargets COMPONENT Platform EXCLUDE_FROM_ALL
  TARGETS VEKKernelUtil_22_9 ServiceCacheBasePlugin)
bpu_install_set(BasePluginUtilitiesTargets COMPONENT Library
  TARGETS BasePluginUtilities
  HEADERS ${PROJECT_SOURCE_DIR}/Utilities/include/)
bpu_install_set(BasePluginUtilitiesTestingTargets COMPONENT Testing EXCLUDE_FROM_ALL
  TARGETS BPUApplication BPUBasePluginComponent
  HEADERS ${PROJECT_SOURCE_DIR}/platform/kernel/include/ ${PROJECT_SOURCE_DIR}/platform/application/include/
          ${PROJECT_SOURCE_DIR}/platform/component/include/)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BasePluginUtilitiesConfig.cmake.in
  ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfig.cmake INSTALL_DESTINATION ${bpu_config_dir})
# 0.x releases may break compatibility at each minor version, later ones at
# each major version.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(bpu_compatibility SameMinorVersion)
else()
  set(bpu_compatibility SameMajorVersion)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfigVersion.cmake
  COMPATIBILITY ${bpu_compatibility})
install(FILES ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfig.cmake
              ${PROJECT_BINARY_DIR}/BasePluginUtilitiesConfigVersion.cmake
        DESTINATION ${bpu_config_dir} COMPONENT Library)

# pkg-config, for builds without CMake; relocatable like the CMake package.
set(bpu_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH bpu_pc_prefix /${bpu_pkgconfig_dir} /)
string(REGEX REPLACE "/$" "" bpu_pc_prefix "${bpu_pc_prefix}")
file(RELATIVE_PATH bpu_pc_libdir / /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH bpu_pc_includedir / /${BPU_INSTALL_INCLUDEDIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/BasePluginUtilities.pc.in
               ${PROJECT_BINARY_DIR}/BasePluginUtilities.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/BasePluginUtilities.pc DESTINATION ${bpu_pkgconfig_dir} COMPONENT Library)
