# The JNI back end needs a JDK to build. It links nothing: the virtual machine is loaded only if the settings ask.
option(ZEFARO_WITH_JAVA "Build the JNI back end when a JDK is installed" ON)
if(ZEFARO_WITH_JAVA)
  find_package(Java 11 QUIET COMPONENTS Development)
  find_package(JNI QUIET COMPONENTS JVM)
endif()
set(ZEFARO_HAS_JDK OFF)
if(ZEFARO_WITH_JAVA AND Java_FOUND AND JNI_FOUND)
  set(ZEFARO_HAS_JDK ON)
endif()

# Leaves TARGET with the sources in the folder JNI that suit this machine: the back end, or NoJdk.cpp alone.
function(zefaro_jni_back_end target jni)
  file(GLOB back_end CONFIGURE_DEPENDS ${jni}/J*.cpp)
  if(NOT ZEFARO_HAS_JDK)
    message(STATUS "No JDK: building without the JNI back end and its tests")
    set_source_files_properties(${back_end} PROPERTIES HEADER_FILE_ONLY ON)
    return()
  endif()

  # The back end's Java half is carried inside the program.
  set(classes ${CMAKE_CURRENT_BINARY_DIR}/java)
  add_custom_command(OUTPUT ${classes}/Interop.class.inc DEPENDS ${jni}/Interop.java
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${classes} ${jni}/Interop.java
    COMMAND ${CMAKE_COMMAND} -DINPUT=${classes}/org/zefaro/Interop.class -DOUTPUT=${classes}/Interop.class.inc
            -P ${PROJECT_SOURCE_DIR}/cmake/ListBytes.cmake)
  target_sources(${target} PRIVATE ${classes}/Interop.class.inc)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  set_source_files_properties(${jni}/NoJdk.cpp PROPERTIES HEADER_FILE_ONLY ON)
  set_source_files_properties(${back_end} PROPERTIES
    INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS};${classes}"
    COMPILE_DEFINITIONS ZEFARO_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
endfunction()
