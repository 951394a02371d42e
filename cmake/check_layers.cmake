# Fails when a file includes a header of a folder its own folder may not use.
#   cmake -DROOT=<source tree> -P check_layers.cmake
# Reads the table in layers.cmake; a quoted include whose first folders name no layer (the engine, a system
# header) is not the table's business.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: give -DROOT=<source tree>")
endif()

set(faults "")
foreach(folder ${GAME_LAYERS})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.hpp)
  set(allowed ${folder} ${GAME_LAYER_USES_${folder}})
  foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      # The layer a header belongs to: the longest layer folder its path starts with.
      set(owner "")
      foreach(layer ${GAME_LAYERS})
        string(LENGTH "${layer}/" n)
        string(SUBSTRING "${header}" 0 ${n} head)
        if(head STREQUAL "${layer}/")
          set(owner ${layer})
        endif()
      endforeach()
      if(owner AND NOT owner IN_LIST allowed)
        string(APPEND faults "file ${source} includes ${header}: ${folder} may not use ${owner}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  # Plain messages keep each line whole, for the reader and for the test that matches them.
  message("${faults}")
  message(FATAL_ERROR "wrong-way includes: see the table in cmake/layers.cmake")
endif()
