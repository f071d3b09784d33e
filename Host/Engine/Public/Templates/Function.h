#pragma once

#include "HAL/Platform.h"

#include <functional>

/** A copyable callable wrapper. */
template<typename FuncType>
using TFunction = std::function<FuncType>;

/** A move-only callable wrapper; here it is copyable too. */
template<typename FuncType>
using TUniqueFunction = std::function<FuncType>;

/** A non-owning callable reference; here it holds a copy of the callable. */
template<typename FuncType>
using TFunctionRef = std::function<FuncType>;
