# The layer table and the include rule, run by ctest in script mode:
#   cmake -DVELMORA_SOURCE_DIR=... -DVELMORA_QT_ROOT=... -P this file
include(${VELMORA_SOURCE_DIR}/cmake/layers.cmake)
set(_failed FALSE)
macro(expect what got want)
  if(NOT "${got}" STREQUAL "${want}")
    message(SEND_ERROR "${what}:\n  got  ${got}\n  want ${want}")
    set(_failed TRUE)
  endif()
endmacro()

# A library's layer, by the folder its name starts with; no layer for the rest.
foreach(_case platform_text=0 platform_storage=0 catalogue_core=1 entry_ui=1 help_core=2
              tour_ui=2 main_ui=3 velmora_resources= Qt6::Widgets= platform=)
  string(REPLACE "=" ";" _case ${_case})
  list(GET _case 0 _name)
  list(LENGTH _case _n)
  set(_want "")
  if(_n EQUAL 2)
    list(GET _case 1 _want)
  endif()
  velmora_layer(_got ${_name})
  expect("layer of ${_name}" "${_got}" "${_want}")
endforeach()

# One fixture header, as a core library and as a window library of layer 1:
# upward includes fault in both, window headers only in the core.
set(_file ${VELMORA_SOURCE_DIR}/tests/fixtures/include_rule/lists.h)
set(_upward
  "${_file}:6: lib may not include \"main/ui/form_main.h\": main/ lies in a layer above lib's"
  "${_file}:7: lib may not include \"help/help_document.h\": help/ lies in a layer above lib's"
  "${_file}:8: lib may not include \"tests/support/desktop_fakes.h\": tests/ lies in a layer above lib's")
velmora_include_faults(_got lib 1 OFF "${VELMORA_QT_ROOT}" ${_file})
expect("window library" "${_got}" "${_upward}")
set(_want ${_upward}
  "${_file}:9: lib may not include \"catalogue/ui/lists_panel.h\": a core library includes no window header"
  "${_file}:13: lib may not include \"QWidget\": a core library includes no QtWidgets header"
  "${_file}:14: lib may not include \"QColor\": a core library includes no QtGui header"
  "${_file}:15: lib may not include \"QtWidgets/QLabel\": a core library includes no QtWidgets header")
velmora_include_faults(_got lib 1 ON "${VELMORA_QT_ROOT}" ${_file})
expect("core library" "${_got}" "${_want}")

if(_failed)
  message(FATAL_ERROR "include rule: faults above")
endif()
