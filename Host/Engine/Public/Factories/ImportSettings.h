#pragma once

#include "Templates/SharedPointer.h"

/** Import settings that can be filled from a json object for automated imports. */
class IImportSettingsParser
{
public:
	virtual void ParseFromJson(TSharedRef<class FJsonObject> ImportSettingsJson) = 0;
};
