/*
 * Downcasts object pointers after an IsA test, giving null for a null or mismatched source.
 */
#pragma once

#include "UObject/Object.h"

template<class To, class From>
To* Cast(From* Src)
{
	return Src && Src->template IsA<To>() ? static_cast<To*>(Src) : nullptr;
}

template<class To, class From>
const To* Cast(const From* Src)
{
	return Src && Src->template IsA<To>() ? static_cast<const To*>(Src) : nullptr;
}

template<class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	/* A null Src fails here too, not just a wrong type. */
	check(Result);
	return Result;
}
