#pragma once

// Stand-in only: controls the tests and velquorin-host use and the engine does not have.

#include "Containers/Array.h"

class UObject;
class UPackage;

namespace UE::Host
{
	/** Writes a package's assets to its file under the project's Content folder, as saving does. */
	bool SavePackageToDisk(UPackage* Package);

	/** How often ObjectTools::DeleteObjectsUnchecked was called. */
	int32 GetDeleteObjectsCallCount();

	/** Every live object, garbage included. */
	TArray<UObject*> GetAllObjects();
}
