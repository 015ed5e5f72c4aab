# Packages the host program needs beyond the base image. A fresh machine gets
# them from the project's own install script, so the README's commands are the
# whole set-up.
find_package(nlohmann_json 3 QUIET)
if(NOT nlohmann_json_FOUND)
  message(STATUS "nlohmann_json not found: running cmake/install-dependencies.sh")
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/install-dependencies.sh
                  RESULT_VARIABLE bpu_install_result)
  if(NOT bpu_install_result EQUAL 0)
    message(FATAL_ERROR "Could not install the build dependencies (see above).")
  endif()
  find_package(nlohmann_json 3 REQUIRED)
endif()
