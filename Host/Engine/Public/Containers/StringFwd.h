/*
 * Lets headers name FString in pointers and references without its definition.
 */
#pragma once

#include "HAL/Platform.h"

class FString;
