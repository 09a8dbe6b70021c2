# The ticker's 45 avatars: the customers and the fruits, each in a round frame, on grounds that take turns.

# Writes them into ROOT/WxHeader from the drawings under ART, and lists them, relative to ROOT, in RESULT.
function(zefaro_avatars art root result)
  file(GLOB sitters ${art}/customers/*.svg ${art}/fruits/*.svg)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sitters})
  list(LENGTH sitters sitter_count)
  set(grounds 74d4ff ffc24d a4ea55 ffa8c8 c79bff 6fe3d0 ff9a80 ffe680 9db4ff)
  list(LENGTH grounds ground_count)

  set(avatars "")
  foreach(number RANGE 1 45)
    # The stride mixes customers in among the fruits.
    math(EXPR sitter_index "${number} * 7 % ${sitter_count}")
    math(EXPR ground_index "${number} % ${ground_count}")
    list(GET sitters ${sitter_index} sitter_file)
    list(GET grounds ${ground_index} ground)
    file(READ ${sitter_file} sitter)
    # All of the drawing but its size, which `place` gives.
    string(REGEX MATCH "viewBox=.*</svg>" sitter "${sitter}")
    if(sitter_file MATCHES "/customers/")
      set(place [[x="-8" y="-4" width="144" height="150"]])
    else()
      set(place [[x="16" y="16" width="96" height="96"]])
    endif()
    if(number LESS_EQUAL 10)
      set(number 0${number})
    endif()
    configure_file(Avatar.svg.in ${root}/WxHeader/pic_0${number}.svg @ONLY)
    list(APPEND avatars WxHeader/pic_0${number}.svg)
  endforeach()
  set(${result} ${avatars} PARENT_SCOPE)
endfunction()
