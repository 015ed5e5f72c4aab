#pragma once
/// \file
/// Export macro of BasePluginUtilities: its own classes, the framework binding
/// it compiles in (exception classes, vocabulary constants).
/// \def BASEPLUGINUTILITIES_API
/// Marks a class or constant as exported by BasePluginUtilities (imported by
/// its users on Windows; default visibility elsewhere).
#if defined(_WIN32)
#  if defined(BASEPLUGINUTILITIES_BUILD)
#    define BASEPLUGINUTILITIES_API __declspec(dllexport)
#  else
#    define BASEPLUGINUTILITIES_API __declspec(dllimport)
#  endif
#else
#  define BASEPLUGINUTILITIES_API __attribute__((visibility("default")))
#endif
