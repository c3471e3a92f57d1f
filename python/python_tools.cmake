# What the Python module needs: the system's Python 3 (the one Debian's python3-* packages serve,
# not another found first on the PATH) with its headers, and pybind11. PADCALC_PYTHON_FOUND says
# whether both are there. A sanitized extension cannot load into an unsanitized interpreter, so
# the sanitizer build leaves the module out.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
set(PADCALC_PYTHON_FOUND OFF)
if(NOT PADCALC_SANITIZE)
  find_package(Python3 3.9 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    find_package(pybind11 2.6 CONFIG QUIET)
  endif()
  if(Python3_FOUND AND pybind11_FOUND)
    set(PADCALC_PYTHON_FOUND ON)
  endif()
endif()
