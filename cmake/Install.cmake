# Install rules, package files and the build-tree export.
#
# Install components (cmake --install <build> [--component <name>]):
#   Library   the library, its framework binding and the platform's declarations;
#             the CMake package, the pkg-config file, LICENSE and CHANGELOG. The default.
#   Platform  the stand-in kernel and service cache. They carry the platform's
#             own library names, so they are installed only when asked, into a
#             prefix (or a library folder, BPU_STANDIN_LIBDIR) of their own,
#             never beside the real platform's libraries. On Windows they lie
#             in standin/bin and standin/lib of the prefix (BPU_STANDIN_BINDIR),
#             with ICU's DLLs and licence, never in the library's bin/.
#   Testing   the testing kit: the in-memory application, the kernel's
#             inspection headers, the base plug-in's component and the test
#             support (fixture, fault-injection driver; needs GoogleTest).
#             Needs Platform.
#
# Each component has its own package files, so that a consumer finds them in
# whichever prefix holds them: find_package(BasePluginUtilities COMPONENTS
# Platform Testing) loads BasePluginUtilitiesPlatform and
# BasePluginUtilitiesTesting, and pkg-config knows BasePluginUtilities,
# BasePluginUtilitiesPlatform, BasePluginUtilitiesTesting and (the test
# support, with GoogleTest) BasePluginUtilitiesTestSupport.
include(CMakePackageConfigHelpers)

option(BPU_DEBIAN_PACKAGES "Lay the install out for Debian packages (cmake/Packaging.cmake)" OFF)
# On Windows the loader looks first in the program's own folder, and the user
# of a ZIP copies its bin/ there: the stand-ins' DLLs (and ICU's, which the
# application brings) lie in a folder of their own, standin/bin/, with the
# rest of what only tests use in standin/lib/, so that bin/ holds only what
# belongs beside the application.
set(bpu_standin_bindir_default ${CMAKE_INSTALL_BINDIR})
if(BPU_DEBIAN_PACKAGES)
  set(bpu_standin_libdir_default ${CMAKE_INSTALL_LIBDIR}/bpu-standin)
elseif(WIN32)
  set(bpu_standin_libdir_default standin/${CMAKE_INSTALL_LIBDIR})
  set(bpu_standin_bindir_default standin/${CMAKE_INSTALL_BINDIR})
else()
  set(bpu_standin_libdir_default ${CMAKE_INSTALL_LIBDIR})
endif()
set(BPU_STANDIN_LIBDIR ${bpu_standin_libdir_default} CACHE STRING
    "Library folder of the stand-in platform and the testing kit, relative to the prefix (a private folder in system packages)")
set(BPU_STANDIN_BINDIR ${bpu_standin_bindir_default} CACHE STRING
    "Folder of the stand-in platform's DLLs, relative to the prefix (Windows: never the library's bin/)")
# Debian splits the library's files in two packages: what runs (Library) and
# what builds against it (Development). Elsewhere both are the Library component.
if(BPU_DEBIAN_PACKAGES)
  set(bpu_dev_component Development)
  set(bpu_components Library Development Platform)
else()
  set(bpu_dev_component Library)
  set(bpu_components Library Platform)
endif()
if(BPU_BUILD_TESTING_KIT)
  list(APPEND bpu_components Testing)
endif()
# A component this project does not have installs nothing: say so rather than
# succeed. Only at top level, where every component is this project's.
if(PROJECT_IS_TOP_LEVEL)
  list(JOIN bpu_components "|" bpu_component_regex)
  list(JOIN bpu_components ", " bpu_component_list)
  if(NOT BPU_BUILD_TESTING_KIT)
    string(APPEND bpu_component_list " (Testing too when configured with -DBPU_BUILD_TESTING_KIT=ON)")
  endif()
  install(CODE "
    if(CMAKE_INSTALL_COMPONENT AND NOT CMAKE_INSTALL_COMPONENT MATCHES \"^(${bpu_component_regex})$\")
      message(FATAL_ERROR \"BasePluginUtilities has no install component '\${CMAKE_INSTALL_COMPONENT}': it has ${bpu_component_list}\")
    endif()" ALL_COMPONENTS)
endif()

# Run paths of the installed libraries: the library and the service cache
# find their siblings in their own folder ($ORIGIN, set with the targets), from
# any prefix. A system install (CMAKE_INSTALL_PREFIX /usr, the Debian packages)
# carries no run path: BPU_INSTALL_RPATH=OFF removes it from the installed files.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(bpu_rpath_default OFF)
else()
  set(bpu_rpath_default ON)
endif()
option(BPU_INSTALL_RPATH "Keep the installed libraries' run path \$ORIGIN (off for system prefixes)" ${bpu_rpath_default})

# The exported names are the aliases the build tree offers.
set_target_properties(BPUKernelApi PROPERTIES EXPORT_NAME KernelApi)
set_target_properties(BPUKernelApi PROPERTIES EXPORT_NAME KernelApi)
set_target_properties(BPUSdk PROPERTIES EXPORT_NAME Sdk)
set_target_properties(BPUFramework PROPERTIES EXPORT_NAME Framework)
set_target_properties(BPUApplication PROPERTIES EXPORT_NAME Application)
set_target_properties(BPUBasePluginComponent PROPERTIES EXPORT_NAME BasePluginComponent)
if(TARGET BPUTestSupport)
  set_target_properties(BPUTestSupport PROPERTIES EXPORT_NAME TestSupport)
  set_target_properties(BPUAllocationFaults PROPERTIES EXPORT_NAME AllocationFaults)
endif()

# bpu_install_set(<set> COMPONENT <component> [DEV_COMPONENT <component>]
#                 DESTINATION <package folder> [LIBDIR <folder>] [BINDIR <folder>] [EXCLUDE_FROM_ALL]
#                 TARGETS <targets...> HEADERS <folders...>)
# One export set: its targets, its headers and its targets file, installed as
# one component (what builds against the set in DEV_COMPONENT, when given)
# and exported to the build tree as well.
function(bpu_install_set set)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "COMPONENT;DEV_COMPONENT;DESTINATION;LIBDIR;BINDIR" "TARGETS;HEADERS"
                        ${ARGN})
  set(exclude)
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  if(NOT ARG_LIBDIR)
    set(ARG_LIBDIR ${CMAKE_INSTALL_LIBDIR})
  endif()
  if(NOT ARG_BINDIR)
    set(ARG_BINDIR ${CMAKE_INSTALL_BINDIR})
  endif()
  if(NOT ARG_DEV_COMPONENT)
    set(ARG_DEV_COMPONENT ${ARG_COMPONENT})
  endif()
  # A target that is not built would fail the install below with a bare
  # "cannot find" of its file: name it and say what builds it. (The
  # components' targets are not all in every default build: the test support
  # is not among what the README's release command builds.)
  set(components ${ARG_COMPONENT} ${ARG_DEV_COMPONENT})
  list(REMOVE_DUPLICATES components)
  foreach(target IN LISTS ARG_TARGETS)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    foreach(component IN LISTS components)
      install(CODE "
        if(NOT EXISTS \"$<TARGET_FILE:${target}>\")
          message(FATAL_ERROR \"${target} (install component ${component}) is not built: build it first, with \"
                              \"cmake --build ${PROJECT_BINARY_DIR} --target ${target} (or the whole build: \"
                              \"cmake --build ${PROJECT_BINARY_DIR})\")
        endif()" COMPONENT ${component} ${exclude})
    endforeach()
  endforeach()
  install(TARGETS ${ARG_TARGETS} EXPORT ${set} ${exclude}
          LIBRARY DESTINATION ${ARG_LIBDIR} COMPONENT ${ARG_COMPONENT} NAMELINK_COMPONENT ${ARG_DEV_COMPONENT}
          ARCHIVE DESTINATION ${ARG_LIBDIR} COMPONENT ${ARG_DEV_COMPONENT}
          RUNTIME DESTINATION ${ARG_BINDIR} COMPONENT ${ARG_COMPONENT})
  if(ARG_HEADERS)
    install(DIRECTORY ${ARG_HEADERS} DESTINATION ${BPU_INSTALL_INCLUDEDIR} COMPONENT ${ARG_DEV_COMPONENT} ${exclude})
  endif()
  if(NOT BPU_INSTALL_RPATH AND UNIX AND NOT APPLE)
    foreach(target IN LISTS ARG_TARGETS)
      get_target_property(rpath ${target} INSTALL_RPATH)
      if(rpath)
        install(CODE "file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ARG_LIBDIR}/$<TARGET_FILE_NAME:${target}>\")"
                COMPONENT ${ARG_COMPONENT} ${exclude})
      endif()
    endforeach()
  endif()
  install(EXPORT ${set} NAMESPACE BasePluginUtilities:: DESTINATION ${ARG_DESTINATION}
          COMPONENT ${ARG_DEV_COMPONENT} ${exclude})
  export(EXPORT ${set} NAMESPACE BasePluginUtilities:: FILE ${PROJECT_BINARY_DIR}/${set}.cmake)
endfunction()

# 0.x releases may break compatibility at each minor version, later ones at
# each major version. The component packages belong to one build: exactly
# the library's version.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(bpu_compatibility SameMinorVersion)
else()
  set(bpu_compatibility SameMajorVersion)
endif()

# bpu_install_package(<package> COMPONENT <component> DESTINATION <folder> [EXCLUDE_FROM_ALL])
# The config and version files of one package (cmake/<package>Config.cmake.in).
# The build tree keeps every package's files in its top folder, which is where
# the build tree's consumers point BasePluginUtilities_DIR.
function(bpu_install_package package)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "COMPONENT;DESTINATION;COMPATIBILITY" "" ${ARGN})
  set(exclude)
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${package}Config.cmake.in
    ${PROJECT_BINARY_DIR}/${package}Config.cmake INSTALL_DESTINATION ${ARG_DESTINATION})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
    COMPATIBILITY ${ARG_COMPATIBILITY})
  install(FILES ${PROJECT_BINARY_DIR}/${package}Config.cmake ${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
          DESTINATION ${ARG_DESTINATION} COMPONENT ${ARG_COMPONENT} ${exclude})
endfunction()

set(bpu_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/BasePluginUtilities)
set(bpu_platform_config_dir ${BPU_STANDIN_LIBDIR}/cmake/BasePluginUtilitiesPlatform)
set(bpu_testing_config_dir ${BPU_STANDIN_LIBDIR}/cmake/BasePluginUtilitiesTesting)

# Two sets of the library's package in dependency order (the platform's
# declarations with the binding's handles they are written in, the library),
# and one package for each of the two other components. The library's config
# file reads them in that order and finds the real platform's libraries where
# the stand-ins are not installed.
bpu_install_set(BasePluginUtilitiesSdkTargets COMPONENT ${bpu_dev_component} DESTINATION ${bpu_config_dir}
  TARGETS BPUKernelApi BPUFramework BPUSdk
  HEADERS ${PROJECT_SOURCE_DIR}/sdk/kernel/include/ ${PROJECT_SOURCE_DIR}/framework/include/
          ${PROJECT_SOURCE_DIR}/sdk/include/)
bpu_install_set(BasePluginUtilitiesTargets COMPONENT Library DEV_COMPONENT ${bpu_dev_component}
  DESTINATION ${bpu_config_dir}
  TARGETS BasePluginUtilities
  HEADERS ${PROJECT_SOURCE_DIR}/Utilities/include/)
install(FILES ${BPU_VERSION_HEADER_DIR}/BasePluginUtilitiesVersion.h DESTINATION ${BPU_INSTALL_INCLUDEDIR}
        COMPONENT ${bpu_dev_component})
bpu_install_package(BasePluginUtilities COMPONENT ${bpu_dev_component} DESTINATION ${bpu_config_dir}
  COMPATIBILITY ${bpu_compatibility})

bpu_install_set(BasePluginUtilitiesPlatformTargets COMPONENT Platform EXCLUDE_FROM_ALL
  DESTINATION ${bpu_platform_config_dir} LIBDIR ${BPU_STANDIN_LIBDIR} BINDIR ${BPU_STANDIN_BINDIR}
  TARGETS VEKKernelUtil_22_9 ServiceCacheBasePlugin)
bpu_install_package(BasePluginUtilitiesPlatform COMPONENT Platform EXCLUDE_FROM_ALL
  DESTINATION ${bpu_platform_config_dir} COMPATIBILITY ExactVersion)
# Windows: ICU's DLLs come with the stand-ins, as the platform brings them,
# and its licence lies beside them (cmake/Windows.cmake).
if(WIN32)
  install(FILES ${bpu_installed_icu_dlls} DESTINATION ${BPU_STANDIN_BINDIR} COMPONENT Platform EXCLUDE_FROM_ALL)
  install(FILES ${BPU_ICU_LICENSE} DESTINATION ${BPU_STANDIN_BINDIR} RENAME ICU-LICENSE.txt
          COMPONENT Platform EXCLUDE_FROM_ALL)
endif()

if(BPU_BUILD_TESTING_KIT)
  bpu_install_set(BasePluginUtilitiesTestingTargets COMPONENT Testing EXCLUDE_FROM_ALL
    DESTINATION ${bpu_testing_config_dir} LIBDIR ${BPU_STANDIN_LIBDIR} BINDIR ${BPU_STANDIN_BINDIR}
    TARGETS BPUApplication BPUBasePluginComponent BPUTestSupport BPUAllocationFaults
    HEADERS ${PROJECT_SOURCE_DIR}/platform/kernel/include/ ${PROJECT_SOURCE_DIR}/platform/application/include/
            ${PROJECT_SOURCE_DIR}/component/include/ ${PROJECT_SOURCE_DIR}/platform/testing/include/)
  bpu_install_package(BasePluginUtilitiesTesting COMPONENT Testing EXCLUDE_FROM_ALL
    DESTINATION ${bpu_testing_config_dir} COMPATIBILITY ExactVersion)
endif()

# pkg-config, for builds without CMake; relocatable like the CMake package:
# each file finds its prefix from its own folder. All of them lie in the
# library's pkgconfig folder of their prefix, where pkg-config looks.
set(bpu_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH bpu_pc_prefix /${bpu_pkgconfig_dir} /)
string(REGEX REPLACE "/$" "" bpu_pc_prefix "${bpu_pc_prefix}")
file(RELATIVE_PATH bpu_pc_libdir / /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH bpu_pc_standin_libdir / /${BPU_STANDIN_LIBDIR})
file(RELATIVE_PATH bpu_pc_includedir / /${BPU_INSTALL_INCLUDEDIR})
# The stand-ins' folder is never the system's: their file gives programs a
# run path to it, and keeps both libraries loaded with the program (the
# library finds them only among the loaded ones or on its own run path).
set(bpu_pc_standin_link_options)
if(NOT WIN32 AND NOT APPLE)
  set(bpu_pc_standin_link_options "-Wl,-rpath,\${libdir} -Wl,--no-as-needed")
endif()
foreach(pc IN ITEMS BasePluginUtilities BasePluginUtilitiesPlatform BasePluginUtilitiesTesting
                   BasePluginUtilitiesTestSupport)
  set(pc_component ${bpu_dev_component})
  if(pc MATCHES "Platform$")
    set(pc_component Platform)
  elseif(pc MATCHES "(Testing|TestSupport)$")
    set(pc_component Testing)
  endif()
  if(NOT pc_component IN_LIST bpu_components)
    continue()
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  set(exclude)
  if(NOT pc_component STREQUAL bpu_dev_component)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${bpu_pkgconfig_dir} COMPONENT ${pc_component} ${exclude})
endforeach()

# The licence and the changes, with the library. Debian packages want them
# (as copyright and changelog.gz) in a folder of each package's name: see
# cmake/Packaging.cmake.
# The examples (examples/) go with them.
if(NOT BPU_DEBIAN_PACKAGES)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Library)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT Library)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/Packaging.cmake)
