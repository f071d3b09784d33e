#pragma once

#include "UObject/Object.h"

/** The engine object: one per process, the editor's or the game's. */
class UEngine : public UObject
{
	HOST_DECLARE_CLASS(UEngine, UObject)

public:
	/** The engine loop's first step of exit; broadcasts FCoreDelegates::OnEnginePreExit. */
	virtual void PreExit();
};
