# cmake -DSOURCE_DIR=<project> -DBUILD_DIR=<scratch> "-DFLAGS=<configure flags, a|b>" -DCOMPONENT=<name>
#       -P InstallUnbuilt.cmake
# Configures the project into a fresh folder, builds nothing and installs a
# component from it; prints what the install says. Succeeds only when the
# install fails (the caller matches the message).
file(REMOVE_RECURSE ${BUILD_DIR})
string(REPLACE "|" ";" FLAGS "${FLAGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} ${FLAGS} -DBPU_BUILD_TESTS=OFF
                        -DBPU_BUILD_TOOLS=OFF -DBPU_BUILD_BENCHMARKS=OFF -DBPU_BUILD_TESTING_KIT=ON
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} into ${BUILD_DIR} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${BUILD_DIR}/prefix --component ${COMPONENT}
                RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "installing ${COMPONENT} from a tree never built succeeded")
endif()
