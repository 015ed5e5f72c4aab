# The cache folder a CI dependency script fills (.ci/windows-deps,
# .ci/libcxx-deps), found the way the script finds it: the variable
# `variable` if set, else the environment variable of that name, else
# ${XDG_CACHE_HOME:-$HOME/.cache}/<folder>. Kept in the cache, so that a
# build tree configured once finds it again.
function(bpu_dependency_cache variable folder)
  set(path "${${variable}}")
  if(NOT path)
    if(DEFINED ENV{${variable}})
      set(path "$ENV{${variable}}")
    elseif(DEFINED ENV{XDG_CACHE_HOME})
      set(path "$ENV{XDG_CACHE_HOME}/${folder}")
    else()
      set(path "$ENV{HOME}/.cache/${folder}")
    endif()
  endif()
  set(${variable} "${path}" CACHE PATH "Cache folder of .ci/${folder}" FORCE)
endfunction()
