# Script: draws SVG into PNG with RSVG_CONVERT, at the scale that its root asks for with data-scale.
file(READ ${SVG} source)
set(scale 1)
if(source MATCHES "<svg[^>]* data-scale=\"([0-9.]+)\"")
  set(scale ${CMAKE_MATCH_1})
endif()
cmake_path(GET PNG PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
