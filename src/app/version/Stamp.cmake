# Writes OUTPUT, which defines BUILD_VERSION from RELEASE and the commit that SOURCE is checked out at.
# Usage: cmake -D SOURCE=<tree> -D RELEASE=<x.y.z> -D OUTPUT=<file> -P Stamp.cmake

set(commit "unknown")
find_program(GIT git)
if(GIT)
  # Local changes on top of the commit are marked, as they are in no commit. Without optional locks, git does not
  # write its index meanwhile, which a git command of one's own could find locked.
  execute_process(COMMAND ${GIT} --no-optional-locks -C ${SOURCE} describe --always --dirty --abbrev=12 --exclude=*
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND described)
    set(commit ${described})
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "app/version/Version.h"

const char* const glimmora::BUILD_VERSION = "@RELEASE@ (commit @commit@)";
]])
