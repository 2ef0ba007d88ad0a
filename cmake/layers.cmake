# The layers, bottom to top, by top-level folder: one table for links and
# includes, safe to read in script mode too (cmake/check_includes.cmake).
# A library is named after its folder (platform_text, catalogue_core), so its
# name and its headers' paths both find the layer here; a folder moved into
# platform/ takes the bottom layer with it. Tools, tests, benchmarks and fuzz
# targets stand above every layer: nothing may include them, and they are not
# checked. What the table does not name (Qt, the generated version, the
# system) belongs to no layer.
set(VELMORA_LAYERS
  platform=0
  catalogue=1 formatter=1 entry=1
  citebar=2 help=2 tour=2
  main=3
  tools=4 tests=4 bench=4 fuzz=4)

# velmora_folder_layer(OUT FOLDER): FOLDER's layer, or "" for none.
function(velmora_folder_layer out folder)
  set(_layer "")
  foreach(_entry IN LISTS VELMORA_LAYERS)
    if(_entry MATCHES "^([^=]+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL folder)
      set(_layer ${CMAKE_MATCH_2})
    endif()
  endforeach()
  set(${out} "${_layer}" PARENT_SCOPE)
endfunction()

# velmora_layer(OUT LIBRARY): the layer of a library, by the folder its name starts with.
function(velmora_layer out name)
  set(_layer "")
  if(name MATCHES "^([a-z]+)_")
    velmora_folder_layer(_layer ${CMAKE_MATCH_1})
  endif()
  set(${out} "${_layer}" PARENT_SCOPE)
endfunction()

# velmora_include_faults(OUT LIBRARY LAYER CORE QT_ROOT FILES...): one
# "file:line: what" for each include in FILES that reaches above LAYER, or,
# when CORE is true, for a window header: one in a ui/ folder, or Qt's Gui,
# Widgets or PrintSupport (found under QT_ROOT when written bare, <QWidget>).
# Most files are clean, so lines are only counted for a fault.
function(velmora_include_faults out name layer core qt_root)
  set(_faults "")
  foreach(_file IN LISTS ARGN)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(_line IN LISTS _lines)
      if(NOT _line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(_header ${CMAKE_MATCH_1})
      set(_why "")
      if(_header MATCHES "^([^/]+)/")
        velmora_folder_layer(_theirs ${CMAKE_MATCH_1})
        if(NOT _theirs STREQUAL "" AND NOT layer STREQUAL "" AND _theirs GREATER layer)
          set(_why "${CMAKE_MATCH_1}/ lies in a layer above ${name}'s")
        endif()
      endif()
      if(core AND _why STREQUAL "")
        if(_header MATCHES "(^|/)ui/")
          set(_why "a core library includes no window header")
        elseif(_header MATCHES "^Qt(Gui|Widgets|PrintSupport)(/|$)")
          set(_why "a core library includes no Qt${CMAKE_MATCH_1} header")
        elseif(_header MATCHES "^Q[A-Za-z0-9_]*$" AND qt_root AND NOT EXISTS ${qt_root}/QtCore/${_header})
          foreach(_module Gui Widgets PrintSupport)
            if(EXISTS ${qt_root}/Qt${_module}/${_header})
              set(_why "a core library includes no Qt${_module} header")
              break()
            endif()
          endforeach()
        endif()
      endif()
      if(NOT _why STREQUAL "")
        file(READ ${_file} _text)
        string(FIND "${_text}" "${_line}" _at)
        string(SUBSTRING "${_text}" 0 ${_at} _before)
        string(REGEX MATCHALL "\n" _breaks "${_before}")
        list(LENGTH _breaks _n)
        math(EXPR _n "${_n} + 1")
        list(APPEND _faults "${_file}:${_n}: ${name} may not include \"${_header}\": ${_why}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${_faults}" PARENT_SCOPE)
endfunction()
