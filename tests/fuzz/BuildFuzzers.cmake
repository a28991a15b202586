# Configures and builds the fuzz targets with clang in a folder of their own.
# Run by the fuzz_build test: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCXX=... -DQT_DIR=...
#   -DGENERATOR=... -DWERROR=... -P BuildFuzzers.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G "${GENERATOR}"
            -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${QT_DIR} -DVARNEL_WERROR=${WERROR}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Configuring the fuzz targets failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Building the fuzz targets failed")
endif()
