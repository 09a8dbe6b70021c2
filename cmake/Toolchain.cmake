set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_options(-pthread)  # everywhere, so that the precompiled header fits every target
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside the standard library's own string and vector code when optimising.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
  add_compile_options(-fpch-preprocess)  # lets ccache see the precompiled header
  if(CMAKE_UNITY_BUILD)
    add_compile_options(-Wno-subobject-linkage)  # it takes the included sources for headers
  endif()
else()
  add_compile_options(-Wno-deprecated-declarations)  # clang 19 raises it inside GCC 12's std::stable_sort
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # lets ccache reuse the precompiled header
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without the inode cache, every call would read and hash the whole precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(ZEFARO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")
if(ZEFARO_SANITIZE)
  add_compile_options(-fsanitize=${ZEFARO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZEFARO_SANITIZE})
endif()
