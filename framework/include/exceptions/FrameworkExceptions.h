#pragma once
// All framework exception classes that this library defines and registers.
#include "exceptions/DependencyManagerException.h"
#include "exceptions/EOMException.h"
#include "exceptions/FileNoAccessException.h"
#include "exceptions/IncompatiblePathsException.h"
#include "exceptions/TypeCodeException.h"
#include "exceptions/TypeRegistryException.h"
#include "exceptions/UndoRedoFWException.h"
