#pragma once

#include "engine/base/Ref.h"

/// Holds an engine object: it retains what it is given and releases what it drops.
template <class T>
using kivra_ptr = kivra::Ptr<T>;
