# The include rule at build time, for one library whose sources changed since
# the configure step read them: cmake -DVELMORA_INCLUDE_RULE=ARGS -P this file,
# where ARGS (written by velmora_include_rule) sets _name, _layer, _core,
# _qt_root and _files.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
include(${VELMORA_INCLUDE_RULE})
velmora_include_faults(_faults ${_name} "${_layer}" "${_core}" "${_qt_root}" ${_files})
if(_faults)
  list(JOIN _faults "\n" _faults)
  message(FATAL_ERROR "${_faults}")
endif()
