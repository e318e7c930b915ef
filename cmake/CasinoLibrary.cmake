# casino_library(NAME DIR [DEPS...])
# Makes the static library casino_NAME from every .cpp in DIR (and DIR/linux);
# a subsystem with no sources yet becomes an interface library so that the
# layers above can already name it.
function(casino_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_SOURCE_DIR}/${dir}/*/*.cpp)
  set(target casino_${name})
  set(deps)
  foreach(dep ${ARGN})
    list(APPEND deps casino_${dep})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()
