# Binary packages (CPack), made from a release build with `cpack`:
#   Windows (MinGW-w64)   one ZIP: bin/ (the library's DLL and the compiler's
#                         runtime DLLs, stripped: what goes beside the
#                         application), standin/bin/ (the stand-ins' and ICU's
#                         DLLs with ICU's licence), standin/lib/ (their import
#                         libraries, the testing kit, their CMake packages),
#                         lib/ (the library's import library, CMake package,
#                         pkg-config files), include/BasePluginUtilities/,
#                         share/doc/BasePluginUtilities/ (LICENSE, CHANGELOG.md,
#                         the examples, the API reference, the runtime's notices).
#   Debian                BPU_DEBIAN_PACKAGES=ON (the `deb` preset): three .deb
#                         files, the shared library, its development files, and
#                         the testing kit with the stand-in platform in a private
#                         folder (BPU_STANDIN_LIBDIR), where it shadows nothing.
#                         The development package holds the API reference.
# .ci/check-packages builds both and tries them out.
set(CPACK_PACKAGE_NAME BasePluginUtilities)
set(CPACK_PACKAGE_VENDOR "The BasePluginUtilities authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The base plug-in's utilities: dress-up visibility markers, model helpers, entity comparators")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # Every component installed into one staging folder, archived once: an
  # archive of components joined in one (ALL_COMPONENTS_IN_ONE) holds each
  # folder they share once per component.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS)
  foreach(component IN LISTS bpu_components)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ${component} /)
  endforeach()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME BasePluginUtilities-${PROJECT_VERSION}-windows-x86_64-mingw)
  set(CPACK_ARCHIVE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
  # The compiler's runtime ships with the library: its licences with it. The
  # notices are the ones of the Debian packages the runtime DLLs come from
  # (the GCC Runtime Library Exception in GCC's, winpthreads' in mingw-w64's).
  set(bpu_notices)
  foreach(notice IN ITEMS gcc-mingw-w64-x86-64-posix-runtime/copyright:gcc-runtime.copyright
                          mingw-w64-x86-64-dev/copyright:mingw-w64-winpthreads.copyright)
    string(REPLACE ":" ";" notice "${notice}")
    list(GET notice 0 from)
    list(GET notice 1 to)
    if(NOT EXISTS /usr/share/doc/${from})
      message(FATAL_ERROR "The runtime's notice /usr/share/doc/${from} is missing (Debian package ${from})")
    endif()
    configure_file(/usr/share/doc/${from} ${PROJECT_BINARY_DIR}/notices/${to} COPYONLY)
    list(APPEND bpu_notices ${PROJECT_BINARY_DIR}/notices/${to})
  endforeach()
  # GCC's notice refers to the GPL's text in Debian's common licences.
  list(APPEND bpu_notices /usr/share/common-licenses/GPL-3)
  install(FILES ${bpu_notices} DESTINATION ${CMAKE_INSTALL_DOCDIR}/runtime COMPONENT Library)
elseif(BPU_DEBIAN_PACKAGES)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "BasePluginUtilities team <basepluginutilities@example.org>")
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # A shlibs file and the ldconfig trigger for the shared library's package.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  # Debian's synopsis line, the same for the three packages; each has its own
  # extended description.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "utilities of a CAE application's base plug-in")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/platform/kernel ${PROJECT_BINARY_DIR}/platform/servicecache)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
  set(CPACK_COMPONENTS_ALL Library Development Platform Testing)

  string(REGEX REPLACE "\\.[0-9]+$" "" bpu_deb_soversion "${PROJECT_VERSION}")
  if(PROJECT_VERSION_MAJOR GREATER 0)
    set(bpu_deb_soversion ${PROJECT_VERSION_MAJOR})
  endif()
  set(bpu_deb_library libbasepluginutilities${bpu_deb_soversion})
  set(bpu_deb_dev libbasepluginutilities-dev)
  set(bpu_deb_testing libbasepluginutilities-testing-dev)
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${bpu_deb_library})
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
  # The loader's cache is refreshed by dpkg's trigger, as policy asks.
  file(WRITE ${PROJECT_BINARY_DIR}/debian/triggers "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/triggers)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${bpu_deb_dev})
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libicu-dev")
  set(CPACK_DEBIAN_TESTING_PACKAGE_NAME ${bpu_deb_testing})
  set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
      "The shared library BasePluginUtilities: dress-up visibility markers, model\nhelpers and entity comparators for the modules of a CAE application. It\nloads beside the application's platform libraries.")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
      "Headers, CMake package and pkg-config file of the BasePluginUtilities\nlibrary, for modules that build against it.")
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Library)
  set(CPACK_COMPONENT_PLATFORM_GROUP testing)
  set(CPACK_COMPONENT_TESTING_GROUP testing)
  set(CPACK_COMPONENT_PLATFORM_DEPENDS Development)
  set(CPACK_COMPONENT_TESTING_DEPENDS Development)
  set(CPACK_DEBIAN_TESTING_DESCRIPTION
      "The testing kit of BasePluginUtilities: the in-memory application, the\nbase plug-in's component and a stand-in kernel runtime and service cache,\nto test a module's own code. The stand-ins lie in a private folder, never\non the library path.")
  set(CPACK_DEBIAN_TESTING_PACKAGE_NAME ${bpu_deb_testing})
  set(CPACK_DEBIAN_TESTING_PACKAGE_SECTION libdevel)
  # The test support links GoogleTest, whose package the Testing component's
  # CMake configuration and BasePluginUtilitiesTestSupport.pc look for.
  set(CPACK_DEBIAN_TESTING_PACKAGE_DEPENDS "libgtest-dev")

  # Each package's copyright file (the licence, in Debian's format) and
  # changelog (Debian's format, the project's CHANGELOG.md quoted in it).
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE bpu_license)
  string(REGEX REPLACE "\n$" "" bpu_license "${bpu_license}")
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" bpu_copyright_line "${bpu_license}")
  set(bpu_copyright_holder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" bpu_license_body "${bpu_license}")
  string(REGEX REPLACE "\n\n" "\n.\n" bpu_license_body "${bpu_license_body}")
  string(REGEX REPLACE "\n" "\n " bpu_license_body "${bpu_license_body}")
  file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: BasePluginUtilities\n\n"
       "Files: *\nCopyright: ${bpu_copyright_holder}\nLicense: Expat\n ${bpu_license_body}\n")
  file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md bpu_changes)
  set(bpu_changelog "basepluginutilities (${PROJECT_VERSION}) unstable; urgency=medium\n\n")
  foreach(line IN LISTS bpu_changes)
    if(line STREQUAL "")
      string(APPEND bpu_changelog "\n")
    else()
      string(APPEND bpu_changelog "  ${line}\n")
    endif()
  endforeach()
  # The date of the build, or SOURCE_DATE_EPOCH's for a reproducible one.
  string(TIMESTAMP bpu_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(APPEND bpu_changelog "\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${bpu_date}\n")
  file(WRITE ${PROJECT_BINARY_DIR}/debian/changelog "${bpu_changelog}")
  find_program(BPU_GZIP gzip REQUIRED)
  execute_process(COMMAND ${BPU_GZIP} -9nkf ${PROJECT_BINARY_DIR}/debian/changelog COMMAND_ERROR_IS_FATAL ANY)
  foreach(pair IN ITEMS Library:${bpu_deb_library} Development:${bpu_deb_dev} Testing:${bpu_deb_testing})
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 component)
    list(GET pair 1 package)
    install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component}
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${bpu_deb_dev}/examples
          COMPONENT Development)

  # Debian's packages carry no .comment sections (the compiler's version
  # string in every object), as dh_strip leaves them: removed from each
  # installed binary, after the install (and CPack's strip) put it there.
  foreach(entry IN ITEMS Library:${CMAKE_INSTALL_LIBDIR}:BasePluginUtilities
                         Platform:${BPU_STANDIN_LIBDIR}:VEKKernelUtil_22_9
                         Platform:${BPU_STANDIN_LIBDIR}:ServiceCacheBasePlugin
                         Testing:${BPU_STANDIN_LIBDIR}:BPUApplication
                         Testing:${BPU_STANDIN_LIBDIR}:BPUBasePluginComponent
                         Testing:${BPU_STANDIN_LIBDIR}:BPUTestSupport
                         Testing:${BPU_STANDIN_LIBDIR}:BPUAllocationFaults)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 folder)
    list(GET entry 2 target)
    if(NOT component IN_LIST bpu_components)
      continue()
    endif()
    set(exclude)
    if(NOT component STREQUAL "Library")
      set(exclude EXCLUDE_FROM_ALL)
    endif()
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/$<TARGET_FILE_NAME:${target}>\"
                    COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT ${component} ${exclude})
  endforeach()
endif()

include(CPack)
